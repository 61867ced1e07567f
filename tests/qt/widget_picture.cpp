/*
 * Renders the widget into a pixmap and converts it to RGB32, which carries no alpha.
 */
#include "widget_picture.h"

QImage Picture(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
