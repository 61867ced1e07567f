#pragma once
// The main window and the modal dialog above it, and the Qt widgets that draw them, for the
// input that is synthesised through Qt.

#include "platform/core/types.h"
#include "platform/qt/qt_window_of.h"

// The main window while it is open; nullptr once it is closed.
HWND MainWindow();
// The main window's Qt widget; nullptr once it is closed.
QWidget* MainWindowWidget();

// The dialog on top: a modal dialog of the program such as the About box, else the main window.
HWND TopDialog();
