#pragma once
// The keys a dialog answers before its focused control sees them, as the desktop platform's
// dialog manager does: Tab and Shift+Tab move the focus, Enter presses the focused push button
// or else the default one, Escape cancels, F1 asks for help, Alt+F4 closes, Alt+Space opens the
// window menu, F10 the menu bar, and Alt with an access key presses that control.

#include "platform/dialog_manager/dialog_window.h"

// true when the dialog took the key.
bool HandleDialogKey(DialogWindow& dialog, const widgets::KeyPress& key);
