#pragma once
// The outline a control draws itself where its style's frame would vanish. In a scheme that
// paints the window, boxes and buttons in one colour, a style that draws frames as a shade of the
// window colour, as Fusion does, draws them in that very colour. There the control adds a line in
// the palette's mid shade, which the program's palette makes stand out in such a scheme; in any
// other scheme it draws nothing, and the style's frame is all there is.

#include <QPainter>
#include <QWidget>

// Along the widget's edge, where boxes and the meter have their frame.
void DrawOwnOutline(QPainter& painter, const QWidget& widget);
// Round a lamp's indicator.
void DrawOwnRing(QPainter& painter, const QWidget& widget, const QRectF& indicator);
