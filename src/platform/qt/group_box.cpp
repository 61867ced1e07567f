/*
 * Paints the frame, then clears a gap in its top line, then writes the title there; another order
 * would run the line through the text.
 */
#include "platform/qt/group_box.h"

#include <QPainter>
#include <QStyle>

void GroupBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  // The half pixels centre the one-pixel line on whole pixels, so antialiasing does not smear it.
  const QRectF frame = QRectF(rect()).adjusted(0.5, metrics.height() / 2 + 0.5, -0.5, -0.5);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRoundedRect(frame, 2, 2);

  // The title interrupts the line, a character's width in from the left.
  const int gap = metrics.averageCharWidth() / 2;
  const QRect title(metrics.averageCharWidth(), 0,
                    metrics.horizontalAdvance(this->title()) + 2 * gap, metrics.height());
  painter.fillRect(title, palette().window());
  style()->drawItemText(&painter, title, Qt::AlignCenter, palette(), isEnabled(), this->title(),
                        QPalette::WindowText);
}
