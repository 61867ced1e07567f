#pragma once
// The Qt widget that draws a window of the program, and back, for the tests and the bench that
// synthesise input through Qt.

#include "platform/core/types.h"

class QWidget;

QWidget* QtWidgetOf(HWND window);
// The window whose widget is widget or holds it; nullptr for none.
HWND WindowOfQtWidget(const QWidget* widget);
