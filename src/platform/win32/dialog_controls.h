#pragma once
// A dialog's control by its id, as GetDlgItem finds it, without asking the system each time: under
// Wine every GetDlgItem lists the dialog's children through the server, and the program looks its
// lamps and boxes up at every beat and every press.

#include "platform/win32/system_headers.h"

// The child of dialog with that id; null where it has none.
HWND DialogControl(HWND dialog, int id);
// Forgets the controls found in dialog, which is going.
void ForgetDialogControls(HWND dialog);
