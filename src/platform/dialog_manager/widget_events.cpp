// What the user did in the widget set's widgets, turned into what the desktop platform's dialog
// manager does with it: a control's notification, a dialog's key, a menu's command, a close.

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/dialog_manager/dialog_keys.h"
#include "platform/dialog_manager/dialog_window.h"

namespace {

// The callers test the result for null, so a report about a widget with no Control behind it is
// dropped.
Control* ControlOf(const widgets::Widget* widget) {
  return Control::From(HWND__::Of(widget));
}

DialogWindow* DialogOf(const widgets::Widget* widget) {
  return DialogWindow::From(HWND__::Of(widget));
}

}  // namespace

namespace dialog_manager {

void Clicked(widgets::Widget* control) {
  if (Control* window = ControlOf(control)) {
    window->Clicked();
  }
}

void TextEdited(widgets::Widget* control) {
  if (Control* window = ControlOf(control)) {
    window->TextEdited();
  }
}

void ItemChosen(widgets::Widget* control, int index) {
  if (Control* window = ControlOf(control)) {
    window->ItemChosen(index);
  }
}

bool KeyPressed(widgets::Widget* window, const widgets::KeyPress& key) {
  DialogWindow* dialog = DialogOf(window);
  // Without a dialog the answer is false, which leaves the key to the focused widget.
  return dialog && HandleDialogKey(*dialog, key);
}

widgets::MenuAnswer MenuKeyPressed(widgets::Widget* window, int popup,
                                   const widgets::KeyPress& key) {
  DialogWindow* dialog = DialogOf(window);
  // The default answer is kNothing with index -1: with no dialog to ask, the key is spent and the
  // menu stays as it is.
  return dialog ? dialog->MenuKey(popup, key) : widgets::MenuAnswer{};
}

void MenuChosen(widgets::Widget* window, unsigned id) {
  if (DialogWindow* dialog = DialogOf(window)) {
    dialog->MenuChosen(id);
  }
}

void MenuClosed(widgets::Widget* window) {
  if (DialogWindow* dialog = DialogOf(window)) {
    dialog->MenuClosed();
  }
}

void WindowMenuAsked(widgets::Widget* window) {
  if (DialogWindow* dialog = DialogOf(window)) {
    dialog->OpenWindowMenuSoon();
  }
}

void CloseAsked(widgets::Widget* window) {
  if (DialogWindow* dialog = DialogOf(window)) {
    // Nothing is closed here: the dialog gets the request as a system command and its own handling
    // decides what closing means.
    dialog->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void PaintAsked(widgets::Widget* window) {
  if (DialogWindow* dialog = DialogOf(window)) {
    // The painting lasts only for this call, so WM_PAINT must be handled before Send returns, not
    // queued for later.
    dialog->Send(WM_PAINT, 0, 0);
  }
}

void WakeUp() {
  // The wake-up names no window, so no dialog is looked up and the framework is told directly.
  framework::TimersDue();
}

}  // namespace dialog_manager
