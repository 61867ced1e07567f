#pragma once
// The Qt widget that draws the main window, for the input that is synthesised through Qt.

#include "qt_window_of.h"

// The main window's Qt widget; nullptr once it is closed.
QWidget* MainWindowWidget();
