#include "platform/qt/own_outline.h"

#include <QApplication>

#include "platform/qt/legible_palette.h"

namespace {

// The scheme's, not the control's own: a read-only box takes the window colour for its base.
bool StyleFramesVanish() {
  return SharesOneBackground(QApplication::palette());
}

// A one-pixel line centred on the outermost pixels of the rectangle.
QRectF OnEdge(const QRectF& rect) {
  return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

}  // namespace

void DrawOwnOutline(QPainter& painter, const QWidget& widget) {
  if (!StyleFramesVanish()) {
    return;
  }
  painter.setPen(widget.palette().color(QPalette::Mid));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(OnEdge(widget.rect()));
}

void DrawOwnRing(QPainter& painter, const QWidget& widget, const QRectF& indicator) {
  if (!StyleFramesVanish()) {
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(widget.palette().color(QPalette::Mid));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(OnEdge(indicator));
}
