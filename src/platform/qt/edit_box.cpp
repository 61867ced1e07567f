/*
 * Draws the outline after QLineEdit's own painting, so it lies on top.
 */
#include "platform/qt/edit_box.h"

#include <QPainter>

#include "platform/qt/own_outline.h"

void EditBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawOwnOutline(painter, *this);
}
