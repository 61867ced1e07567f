#pragma once
// The live main window as a script sees it: its controls by id, and the boxes open above it.
// What the platform tells is asked through it, once for every backend (window_probe.cpp); the
// boxes above the window, the menus and the event loop are the backend's own (qt/, win32/).

#include <functional>
#include <optional>
#include <string>

#include "platform/core/timer_queue.h"
#include "platform/core/types.h"

// The main window while it is open; nullptr once it is closed.
HWND MainWindow();
// The modal box on top when it is a dialog of the program, such as the About box; nullptr when
// none is open or a message box is on top. The backend's half knows which window is modal.
HWND ProgramDialogOnTop();

// The main window's timer with that id, while it runs.
const TimerQueue::Timer* MainWindowTimer(UINT_PTR id);

// The main window is on the screen: opened, and neither ended nor destroyed.
bool MainWindowIsOpen();

// The control with that id of the dialog on top, else of the main window; nothing with the
// reason when neither has it.
HWND FindControl(int id, std::string& error);

// The id of the control that has the keyboard focus, counting a control's inner widgets as the
// control; nothing when no control has it.
std::optional<int> FocusedControl();
// What has the focus when no control has it, for a report.
std::string FocusOutsideControls();

// A message box as the user reads it; icon is "error", "exclamation", "information",
// "question" or "no icon".
struct MessageBoxSeen {
  std::string text;
  std::string caption;
  std::string icon;
};

// The message box open now, if any.
std::optional<MessageBoxSeen> OpenMessageBox();
// Presses OK on the message box open now, if any.
void PressMessageBoxOk();

// The open pop-up menu's entries as a user reads them: "-" for a separator, a greyed entry in
// brackets, the shortcut column left off, all joined by " | "; nothing when no menu is open.
std::optional<std::string> OpenMenuEntries();

// A modal box above the main window: a dialog of the program or a message box.
bool ModalBoxIsOpen();
// Ends the modal box on top, as its close box would, without running its handlers.
void CloseModalBox();

// Runs step from the event loop once the events already waiting are handled.
void PostToEventLoop(std::function<void()> step);
// Handles the events waiting now.
void ProcessEvents();

// A dialog of the program other than the main window that is open now, by template id.
bool DialogIsOpen(int templateId);

std::optional<long long> ParseNumber(const std::string& text);
