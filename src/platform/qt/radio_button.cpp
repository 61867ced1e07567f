/*
 * Paints in layers: the style's button forced to look unchecked, then the ring, then, only for a
 * checked button, a disc centred on the indicator.
 */
#include "platform/qt/radio_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/qt/own_outline.h"

namespace {

// The disc's share of the indicator's width.
constexpr double kMarkShare = 0.5;

}  // namespace

void RadioButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Read before the next lines overwrite the flag, since the option no longer tells afterwards.
  const bool checked = option.state & QStyle::State_On;
  option.state &= ~QStyle::State_On;
  option.state |= QStyle::State_Off;
  painter.drawControl(QStyle::CE_RadioButton, option);
  const QRectF indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  // An unlit lamp is its ring alone.
  DrawOwnRing(painter, *this, indicator);
  if (!checked) {
    return;
  }
  // An indicator 16 wide gets a disc 8 across, with 4 left on either side.
  const double diameter = indicator.width() * kMarkShare;
  QRectF mark(0, 0, diameter, diameter);
  mark.moveCenter(indicator.center());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(option.palette.color(QPalette::Text));
  painter.drawEllipse(mark);
}
