/*
 * Asks the button's own style where it draws the indicator, then shifts that rectangle by the
 * widget's offset within its top-level window, so lamps and plain widgets share one coordinate
 * system.
 */
#include "indicator_rect.h"

#include <QStyle>
#include <QStyleOptionButton>

QRect IndicatorRect(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  return InWindow(
      button, button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button));
}

QRect InWindow(QWidget* widget, const QRect& rect) {
  return rect.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

QString RectText(const QRect& rect) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}
