#include "platform/dialog_manager/dialog_keys.h"

#include "platform/core/messages.h"
#include "platform/dialog_manager/access_keys.h"
#include "platform/dialog_manager/tab_order.h"

namespace {

using widgets::Key;

bool Plain(const widgets::KeyPress& key) {
  return !key.shift && !key.control && !key.alt;
}

bool CanPress(const Control& control) {
  return widgets::IsShown(control.Widget()) && widgets::IsEnabled(control.Widget());
}

void PressEnter(DialogWindow& dialog) {
  Control* focus = dialog.FocusedControl();
  Control* button = focus && focus->IsPushButton() ? focus : dialog.DefaultButton();
  if (!button) {
    dialog.Send(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  } else if (CanPress(*button)) {
    button->Clicked();
  }
}

// A button is pressed; a label hands the focus to the tab stop after it.
bool PressAccessKey(DialogWindow& dialog, char letter) {
  const auto& controls = dialog.Controls();
  for (const auto& control : controls) {
    if (AccessKeyOf(control->Text()) != letter || !CanPress(*control)) {
      continue;
    }
    if (control->Kind() == widgets::Kind::kLabel) {
      if (Control* next = NextTabStop(controls, control.get(), true)) {
        widgets::Focus(next->Widget());
      }
      return true;
    }
    if (control->TakesFocus()) {
      widgets::Focus(control->Widget());
    }
    if (control->Kind() == widgets::Kind::kPushButton ||
        control->Kind() == widgets::Kind::kRadioButton) {
      control->Clicked();
    }
    return true;
  }
  return false;
}

// The menu bar's menu of that access key opens, as on the key press itself: a menu opened
// before the keys pressed ahead of it have been handled would take them as its own.
bool OpenMenuOfAccessKey(DialogWindow& dialog, char letter) {
  const int popup = dialog.MenuBarPopupOfKey(letter);
  if (popup < 0) {
    return false;
  }
  widgets::OpenMenuBarPopup(dialog.Widget(), popup);
  return true;
}

bool HandleAltKey(DialogWindow& dialog, const widgets::KeyPress& key) {
  switch (key.key) {
    case Key::kF4:
      dialog.Send(WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    case Key::kSpace:
      dialog.OpenWindowMenuSoon();
      return dialog.WindowMenu() != nullptr;
    case Key::kLetter:
      return PressAccessKey(dialog, key.letter) || OpenMenuOfAccessKey(dialog, key.letter);
    default:
      return false;
  }
}

}  // namespace

bool HandleDialogKey(DialogWindow& dialog, const widgets::KeyPress& key) {
  if (key.key == Key::kTab && !key.control && !key.alt) {
    dialog.MoveFocus(!key.shift);
    return true;
  }
  if (key.alt && !key.control && !key.shift) {
    return HandleAltKey(dialog, key);
  }
  if (!Plain(key)) {
    return false;
  }
  switch (key.key) {
    case Key::kEnter:
      PressEnter(dialog);
      return true;
    case Key::kEscape:
      dialog.Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      return true;
    case Key::kF1:
      dialog.Send(WM_HELP, 0, 0);
      return true;
    case Key::kF10:
      if (!dialog.HasMenuBar()) {
        return false;
      }
      widgets::OpenMenuBarPopup(dialog.Widget(), 0);
      return true;
    default:
      return false;
  }
}
