/*
 * Paints the style's progress bar first, then the outline over it.
 */
#include "platform/qt/meter.h"

#include <QPainter>

#include "platform/qt/own_outline.h"

void Meter::paintEvent(QPaintEvent* event) {
  QProgressBar::paintEvent(event);
  QPainter painter(this);
  DrawOwnOutline(painter, *this);
}
