// The window probe's Win32 half: the modal box on top, the message boxes, menus and focus as the
// system draws them, and its event loop (desktop.h).

#include "window_probe.h"

#include "desktop.h"

HWND ProgramDialogOnTop() {
  HWND box = ModalBoxAbove(MainWindow());
  return box && IsProgramDialog(box) ? box : nullptr;
}

std::string FocusOutsideControls() {
  return FocusDescription();
}

std::optional<MessageBoxSeen> OpenMessageBox() {
  const auto box = OpenMessageBoxText(MainWindow());
  if (!box) {
    return std::nullopt;
  }
  return MessageBoxSeen{box->text, box->caption, box->icon};
}

void PressMessageBoxOk() {
  PressOkOf(MainWindow());
}

std::optional<std::string> OpenMenuEntries() {
  return OpenPopupMenuEntries();
}

bool ModalBoxIsOpen() {
  return ModalBoxAbove(MainWindow()) != nullptr;
}

void CloseModalBox() {
  EndBox(ModalBoxAbove(MainWindow()));
}

void PostToEventLoop(std::function<void()> step) {
  PostStep(std::move(step));
}

void ProcessEvents() {
  HandleWaitingEvents();
}

bool DialogIsOpen(int templateId) {
  return ProgramDialogShown(MainWindow(), templateId);
}
