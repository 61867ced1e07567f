// The live main window as a script sees it, on the Win32 backend: the program's side asks the
// framework, the desktop's side the system (desktop.h).

#include "window_probe.h"

#include "desktop.h"
#include "platform/backend.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"

namespace {

HWND MainWindowHandle() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetSafeHwnd() : nullptr;
}

// The dialog on top: a modal dialog of the program, else the main window.
HWND TopDialog() {
  HWND main = MainWindowHandle();
  HWND box = ModalBoxAbove(main);
  return box && IsProgramDialog(box) ? box : main;
}

}  // namespace

const TimerQueue::Timer* MainWindowTimer(UINT_PTR id) {
  CWnd* main = AfxGetMainWnd();
  return main ? TimerQueue::Current().Find(*main, id) : nullptr;
}

bool MainWindowIsOpen() {
  return IsWindowVisible(MainWindowHandle());
}

HWND FindControl(int id, std::string& error) {
  HWND top = TopDialog();
  if (!top) {
    error = "the window is closed";
    return nullptr;
  }
  HWND control = backend::Child(top, id);
  if (!control && MainWindowHandle()) {
    control = backend::Child(MainWindowHandle(), id);
  }
  if (!control) {
    error = "no window has a control " + std::to_string(id);
  }
  return control;
}

std::optional<int> FocusedControl() {
  return FocusedControlId();
}

std::string FocusOutsideControls() {
  return FocusDescription();
}

std::optional<MessageBoxSeen> OpenMessageBox() {
  const auto box = OpenMessageBoxText(MainWindowHandle());
  if (!box) {
    return std::nullopt;
  }
  return MessageBoxSeen{box->text, box->caption, box->icon};
}

void PressMessageBoxOk() {
  PressOkOf(MainWindowHandle());
}

std::optional<std::string> OpenMenuEntries() {
  return OpenPopupMenuEntries();
}

bool ModalBoxIsOpen() {
  return ModalBoxAbove(MainWindowHandle()) != nullptr;
}

void CloseModalBox() {
  EndBox(ModalBoxAbove(MainWindowHandle()));
}

void PostToEventLoop(std::function<void()> step) {
  PostStep(std::move(step));
}

void ProcessEvents() {
  HandleWaitingEvents();
}

bool DialogIsOpen(int templateId) {
  return ProgramDialogShown(MainWindowHandle(), templateId);
}
