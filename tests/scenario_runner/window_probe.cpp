// The part of the window probe that the framework answers alike on every backend: the main
// window, its timers, its controls and the focus, through the platform's seam.

#include "window_probe.h"

#include "platform/backend.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"

HWND MainWindow() {
  const CWnd* main = AfxGetMainWnd();
  return main ? main->GetSafeHwnd() : nullptr;
}

const TimerQueue::Timer* MainWindowTimer(UINT_PTR id) {
  CWnd* main = AfxGetMainWnd();
  return main ? TimerQueue::Current().Find(*main, id) : nullptr;
}

bool MainWindowIsOpen() {
  return IsWindowVisible(MainWindow());
}

namespace {

// The dialog on top: a modal dialog of the program, else the main window.
HWND TopDialog() {
  HWND dialog = ProgramDialogOnTop();
  return dialog ? dialog : MainWindow();
}

}  // namespace

HWND FindControl(int id, std::string& error) {
  HWND top = TopDialog();
  if (!top) {
    error = "the window is closed";
    return nullptr;
  }
  HWND control = backend::Child(top, id);
  if (!control && MainWindow()) {
    control = backend::Child(MainWindow(), id);
  }
  if (!control) {
    error = "no window has a control " + std::to_string(id);
  }
  return control;
}

std::optional<int> FocusedControl() {
  // The backend counts a control's inner widgets, a drop-down box's text field, as the control.
  HWND focus = GetFocus();
  // A dialog that has the focus itself has it on none of its controls.
  if (!focus || !GetParent(focus)) {
    return std::nullopt;
  }
  return GetDlgCtrlID(focus);
}
