#pragma once
// Where a radio button's round indicator is drawn, in its window's coordinates, as
// "x,y,width,height": the rectangle the on-screen observer reads a lamp from.

#include <QAbstractButton>
#include <QRect>
#include <QString>

QRect IndicatorRect(QAbstractButton* button);
// A widget's rectangle in its window's coordinates.
QRect InWindow(QWidget* widget, const QRect& rect);
QString RectText(const QRect& rect);
