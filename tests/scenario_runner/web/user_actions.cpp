// What a user does to the window, in the browser: the driver outside the page presses the keys
// and moves the pointer (runner_input.js), and the page handles it as a user's input.

#include "user_actions.h"

#include <emscripten.h>

#include "platform/core/messages.h"
#include "platform/dialog_manager/window.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "platform/web/web_widget.h"
#include "window_probe.h"

namespace {

// This and the async functions below suspend the C++ caller until the awaited promise settles, so
// an action reads as an ordinary blocking call. Each answers with a text, which ErrorOf turns into
// the result.
EM_ASYNC_JS(char*, kadenzo_input_press, (const char* keys),
            { return KadenzoDom.newString(await KadenzoRunnerInput.press(UTF8ToString(keys))); });
EM_ASYNC_JS(char*, kadenzo_input_type, (const char* text),
            { return KadenzoDom.newString(await KadenzoRunnerInput.type(UTF8ToString(text))); });
EM_ASYNC_JS(char*, kadenzo_input_click, (int control),
            { return KadenzoDom.newString(await KadenzoRunnerInput.click(control)); });
EM_ASYNC_JS(char*, kadenzo_input_choose_item, (int combo, int index),
            { return KadenzoDom.newString(await KadenzoRunnerInput.chooseItem(combo, index)); });
EM_ASYNC_JS(char*, kadenzo_input_wheel, (int control, int notches),
            { return KadenzoDom.newString(await KadenzoRunnerInput.wheel(control, notches)); });
EM_ASYNC_JS(char*, kadenzo_input_menu_command, (int window, unsigned command), {
  return KadenzoDom.newString(await KadenzoRunnerInput.menuCommand(window, command));
});
EM_ASYNC_JS(char*, kadenzo_input_close_box, (int main),
            { return KadenzoDom.newString(await KadenzoRunnerInput.closeBox(main)); });
EM_ASYNC_JS(char*, kadenzo_input_screenshot, (const char* path, int main), {
  return KadenzoDom.newString(await KadenzoRunnerInput.screenshot(UTF8ToString(path), main));
});
EM_ASYNC_JS(char*, kadenzo_input_put_on_clipboard, (const char* text), {
  return KadenzoDom.newString(await KadenzoRunnerInput.putOnClipboard(UTF8ToString(text)));
});
// Not async and without an answer: it awaits nothing, and ActivateTopWindow has no error to
// return.
EM_JS(void, kadenzo_input_activate_top, (int main), { KadenzoRunnerInput.activateTop(main); });

// An empty answer means success and must become an empty optional: callers test whether an
// ActionError holds a value, so one holding an empty string would count as a failure.
ActionError ErrorOf(char* answer) {
  const std::string error = web_widgets::TakeText(answer);
  return error.empty() ? ActionError() : ActionError(error);
}

// Gives 0 for no window, so the actions that do not insist on an open main window can still pass a
// number on.
int PageIdOf(HWND window) {
  return window ? web_widgets::IdOf(window->Widget()) : 0;
}

// The control's number in the page, or what keeps it from being found.
ActionError ControlId(int id, int& control) {
  // On failure control is set to 0 and the text FindControl left in error is returned, so callers
  // must test the result before they use the number.
  std::string error;
  HWND window = FindControl(id, error);
  control = PageIdOf(window);
  return window ? ActionError() : ActionError(error);
}

}  // namespace

void ActivateTopWindow() {
  kadenzo_input_activate_top(PageIdOf(MainWindow()));
}

ActionError ClickControl(int id) {
  int control = 0;
  if (auto error = ControlId(id, control)) {
    return error;
  }
  // A hidden control is not there to be clicked.
  if (!widgets::IsShown(web_widgets::Find(control))) {
    // Counts as done, not as an error, so a script does not fail here. A control that cannot be
    // found at all has already been reported above.
    return std::nullopt;
  }
  return ErrorOf(kadenzo_input_click(control));
}

ActionError PressKey(const std::string& keys) {
  return ErrorOf(kadenzo_input_press(keys.c_str()));
}

ActionError TypeText(const std::string& text) {
  return ErrorOf(kadenzo_input_type(text.c_str()));
}

ActionError PutOnClipboard(const std::string& text) {
  return ErrorOf(kadenzo_input_put_on_clipboard(text.c_str()));
}

ActionError SelectComboItem(int id, int index) {
  int control = 0;
  if (auto error = ControlId(id, control)) {
    return error;
  }
  // The index goes to the driver unchecked; a complaint about it can come only from the driver's
  // answer.
  return ErrorOf(kadenzo_input_choose_item(control, index));
}

ActionError TurnWheel(int id, int notches) {
  int control = 0;
  if (auto error = ControlId(id, control)) {
    return error;
  }
  // The sign of notches is passed on as it is: positive turns away from the user, negative
  // towards.
  return ErrorOf(kadenzo_input_wheel(control, notches));
}

ActionError ChooseMenuCommand(UINT id) {
  // Asked first, as without a main window PageIdOf would give 0 and the driver would have no
  // window whose menu to use.
  if (!MainWindow()) {
    return std::string("the window is closed");
  }
  return ErrorOf(kadenzo_input_menu_command(PageIdOf(MainWindow()), id));
}

ActionError SendSysCommand(UINT command) {
  CWnd* main = AfxGetMainWnd();
  // The pointer is checked because it is used below; MainWindow() is the test for a closed window
  // that ChooseMenuCommand makes too.
  if (!main || !MainWindow()) {
    return std::string("the window is closed");
  }
  // A modal box above the window keeps its window menu out of the user's reach.
  if (ModalBoxIsOpen()) {
    return std::string("a modal box is open above the window");
  }
  // Sent straight to the window and not through the driver, which is why the modal box has to be
  // ruled out by hand above.
  main->SendMessage(WM_SYSCOMMAND, command, 0);
  return std::nullopt;
}

ActionError PressCloseBox() {
  // Either one is enough: a modal box may still be open when the main window is gone, and the
  // driver is then given 0 for the main window.
  if (!MainWindow() && !ModalBoxIsOpen()) {
    return std::string("the window is closed");
  }
  return ErrorOf(kadenzo_input_close_box(PageIdOf(MainWindow())));
}

ActionError SaveScreenshot(const std::string& path) {
  // Has no check for an open window: with the main window closed the driver gets 0, and its answer
  // decides whether that is an error.
  return ErrorOf(kadenzo_input_screenshot(path.c_str(), PageIdOf(MainWindow())));
}
