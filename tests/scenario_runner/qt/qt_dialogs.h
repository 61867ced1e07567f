#pragma once
// The Qt dialogs behind the main window and the modal dialog above it, for the input that is
// synthesised through Qt.

#include "platform/qt/dialog_handle.h"

// The main window while it is open; nullptr once it is closed.
DialogHandle* MainWindow();

// The dialog on top: a modal dialog of the program such as the About box, else the main window.
DialogHandle* TopDialog();
