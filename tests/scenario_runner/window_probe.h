#pragma once
// The live main window as a script sees it: its controls by id, and the boxes open above it.

#include <QMessageBox>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/qt/dialog_handle.h"
#include "platform/timer_queue.h"
#include "platform/types.h"

class CWnd;

// The main window while it is open; nullptr once it is closed.
DialogHandle* MainWindow();

// The main window's timer with that id, while it runs.
const TimerQueue::Timer* MainWindowTimer(UINT_PTR id);

// The main window is on the screen: opened, and neither ended nor destroyed.
bool MainWindowIsOpen();

// The dialog on top: a modal dialog of the program such as the About box, else the main window.
DialogHandle* TopDialog();

// The control with that id of the dialog on top, else of the main window; nothing with the
// reason when neither has it.
HWND FindControl(int id, std::string& error);

// The id of the control that has the keyboard focus, counting a control's inner widgets as the
// control; nothing when no control has it.
std::optional<int> FocusedControl();
// What has the focus when no control has it, for a report.
std::string FocusOutsideControls();

// The message box open now, if any.
QMessageBox* OpenMessageBox();

// A dialog of the program other than the main window that is open now, by template id.
bool DialogIsOpen(int templateId);

std::optional<long long> ParseNumber(const std::string& text);
