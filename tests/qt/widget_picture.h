#pragma once
// A picture of one widget as it draws itself, in one pixel format, so that two pictures compare
// pixel by pixel.

#include <QImage>
#include <QWidget>

QImage Picture(QWidget* widget);
