// The window probe's half in the browser: the boxes above the main window, the menus and the
// focus as the page shows them, and the widget set's event loop.

#include "window_probe.h"

#include <emscripten.h>

#include "platform/backend.h"
#include "platform/dialog_manager/widgets.h"
#include "platform/dialog_manager/window.h"
#include "platform/web/web_widget.h"

namespace {

EM_JS(int, kadenzo_probe_top_modal, (), { return KadenzoRunnerProbe.topModal(); });
EM_JS(int, kadenzo_probe_shown_window, (int index),
      { return KadenzoRunnerProbe.shownWindow(index); });
EM_JS(int, kadenzo_probe_top_is_box, (), { return KadenzoRunnerProbe.box() ? 1 : 0; });
EM_JS(char*, kadenzo_probe_box_part, (int part),
      { return KadenzoRunnerProbe.text(KadenzoRunnerProbe.boxPart(part)); });
EM_JS(void, kadenzo_probe_press_box_ok, (), { KadenzoRunnerProbe.pressBoxOk(); });
EM_JS(char*, kadenzo_probe_menu_entries, (),
      { return KadenzoRunnerProbe.text(KadenzoRunnerProbe.menuEntries()); });
EM_JS(char*, kadenzo_probe_focus_outside, (),
      { return KadenzoRunnerProbe.text(KadenzoRunnerProbe.focusOutside()); });

std::string TakeText(char* text) {
  return web_widgets::TakeText(text);
}

// The program's window of the page's number, if it is one of the dialog manager's.
HWND DialogOfId(int id) {
  HWND window = HWND__::Of(web_widgets::Find(id));
  return window && !backend::Parent(window) ? window : nullptr;
}

}  // namespace

HWND ProgramDialogOnTop() {
  HWND modal = kadenzo_probe_top_is_box() ? nullptr : DialogOfId(kadenzo_probe_top_modal());
  return modal != MainWindow() ? modal : nullptr;
}

std::string FocusOutsideControls() {
  return TakeText(kadenzo_probe_focus_outside());
}

std::optional<MessageBoxSeen> OpenMessageBox() {
  if (!kadenzo_probe_top_is_box()) {
    return std::nullopt;
  }
  return MessageBoxSeen{TakeText(kadenzo_probe_box_part(0)), TakeText(kadenzo_probe_box_part(1)),
                        TakeText(kadenzo_probe_box_part(2))};
}

void PressMessageBoxOk() {
  kadenzo_probe_press_box_ok();
}

std::optional<std::string> OpenMenuEntries() {
  char* entries = kadenzo_probe_menu_entries();
  if (!entries) {
    return std::nullopt;
  }
  return TakeText(entries);
}

bool ModalBoxIsOpen() {
  return ProgramDialogOnTop() != nullptr || kadenzo_probe_top_is_box();
}

void CloseModalBox() {
  // A dialog of the program runs in the platform's own modal loop, which only its end stops.
  if (HWND dialog = ProgramDialogOnTop()) {
    backend::EndModal(dialog, 0);
  } else if (kadenzo_probe_top_is_box()) {
    kadenzo_probe_press_box_ok();
  }
}

void PostToEventLoop(std::function<void()> step) {
  widgets::RunSoon(std::move(step));
}

// A step of nothing makes the wait hand the page back once and return, as processing the events
// waiting now does on the desktop, instead of waiting for one to come.
void ProcessEvents() {
  widgets::RunSoon([] {});
  widgets::WaitForEvents();
}

bool DialogIsOpen(int templateId) {
  for (int i = 0, id = 0; (id = kadenzo_probe_shown_window(i)) != 0; ++i) {
    HWND dialog = DialogOfId(id);
    if (dialog && dialog != MainWindow() && backend::ControlId(dialog) == templateId) {
      return true;
    }
  }
  return false;
}
