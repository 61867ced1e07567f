// What a user does to the window, on the Win32 backend: input through the system's input queue
// (desktop.h), handled by the dialog manager as a user's is.

#include "user_actions.h"

#include "desktop.h"
#include "platform/core/messages.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "window_probe.h"

namespace {

// The window on top: a modal box, else the main window.
HWND TopWindow() {
  HWND box = ModalBoxAbove(MainWindow());
  return box ? box : MainWindow();
}

ActionError Control(int id, HWND& control) {
  std::string error;
  control = FindControl(id, error);
  return control ? ActionError() : ActionError(error);
}

// A message to the main window as its menus send it; a modal box above the window keeps them out
// of the user's reach.
ActionError SendToMainWindow(UINT message, WPARAM wParam) {
  CWnd* main = AfxGetMainWnd();
  if (!main) {
    return std::string("the window is closed");
  }
  if (ModalBoxAbove(main->GetSafeHwnd())) {
    return std::string("a modal box is open above the window");
  }
  main->SendMessage(message, wParam, 0);
  return std::nullopt;
}

}  // namespace

void ActivateTopWindow() {
  if (!MenuLoopIsRunning()) {
    MakeForeground(TopWindow());
  }
}

ActionError ClickControl(int id) {
  HWND control = nullptr;
  if (auto error = Control(id, control)) {
    return error;
  }
  // A hidden control is not there to be clicked.
  if (IsWindowVisible(control)) {
    ClickAt(control, false);
  }
  return std::nullopt;
}

ActionError PressKey(const std::string& keys) {
  if (!TopWindow()) {
    return std::string("no window takes the keyboard");
  }
  return PressNamedKey(keys) ? ActionError() : ActionError("unknown key \"" + keys + "\"");
}

ActionError TypeText(const std::string& text) {
  if (!TopWindow()) {
    return std::string("no window takes the keyboard");
  }
  TypeUtf8(text);
  return std::nullopt;
}

ActionError PutOnClipboard(const std::string& text) {
  return PutTextOnClipboard(text) ? ActionError()
                                  : ActionError("the clipboard did not take the text");
}

ActionError SelectComboItem(int id, int index) {
  HWND control = nullptr;
  if (auto error = Control(id, control)) {
    return error;
  }
  if (index < 0 || !ClickListItem(control, index)) {
    return "control " + std::to_string(id) + " has no item " + std::to_string(index) +
           " in a list that opens";
  }
  return std::nullopt;
}

ActionError TurnWheel(int id, int notches) {
  HWND control = nullptr;
  if (auto error = Control(id, control)) {
    return error;
  }
  TurnWheelOver(control, notches);
  return std::nullopt;
}

ActionError ChooseMenuCommand(UINT id) {
  // The menu bar's command as choosing it sends it; the bar itself is the system's to draw.
  return SendToMainWindow(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0));
}

ActionError SendSysCommand(UINT command) {
  return SendToMainWindow(WM_SYSCOMMAND, command);
}

ActionError PressCloseBox() {
  HWND top = TopWindow();
  if (!top) {
    return std::string("the window is closed");
  }
  PressCloseBoxOf(top);
  return std::nullopt;
}

ActionError SaveScreenshot(const std::string& path) {
  HWND top = TopWindow();
  if (!top) {
    return std::string("the window is closed");
  }
  if (path.size() < 4 || path.compare(path.size() - 4, 4, ".bmp") != 0) {
    return "the Win32 runner saves BMP pictures, not " + path;
  }
  return SaveWindowPicture(top, path) ? ActionError() : ActionError("cannot write " + path);
}
