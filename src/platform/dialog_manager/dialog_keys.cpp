/*
 * Decides whether a key press belongs to the dialog and carries it out. FindDialogKey matches the
 * key and its modifiers against kDialogKeys, and HandleDialogKey acts on the row found. Most rows
 * end in a message to the dialog, a click on a control or a move of the focus, so the dialog's own
 * handlers do the rest. The result matters to the caller: false means the dialog did not take the
 * key.
 */
#include "platform/dialog_manager/dialog_keys.h"

#include "platform/core/messages.h"
#include "platform/dialog_manager/access_keys.h"
#include "platform/dialog_manager/dialog_key_table.h"
#include "platform/dialog_manager/tab_order.h"

namespace {

bool CanPress(const Control& control) {
  return widgets::IsShown(control.Widget()) && widgets::IsEnabled(control.Widget());
}

void PressEnter(DialogWindow& dialog) {
  Control* focus = dialog.FocusedControl();
  // A focused radio button or edit box does not take Enter for itself; the default button gets it.
  Control* button = focus && focus->IsPushButton() ? focus : dialog.DefaultButton();
  if (!button) {
    // IDOK is sent only when there is no button at all. A default button that is hidden or
    // disabled swallows the key, so a dialog cannot be confirmed past it.
    dialog.Send(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
  } else if (CanPress(*button)) {
    button->Clicked();
  }
}

// A button is pressed; a label hands the focus to the tab stop after it.
bool PressAccessKey(DialogWindow& dialog, char letter) {
  const auto& controls = dialog.Controls();
  for (const auto& control : controls) {
    // A hidden or disabled control is passed over, so a later control with the same letter can
    // still answer.
    if (AccessKeyOf(control->Text()) != letter || !CanPress(*control)) {
      continue;
    }
    if (control->Kind() == widgets::Kind::kLabel) {
      if (Control* next = NextTabStop(controls, control.get(), true)) {
        widgets::Focus(next->Widget());
      }
      // The key counts as taken even when no tab stop follows the label.
      return true;
    }
    if (control->TakesFocus()) {
      // The focus moves before the click, so the click's handler already finds it on the button.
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

bool HasModifiers(const widgets::KeyPress& key, DialogKeyModifiers modifiers) {
  switch (modifiers) {
    case DialogKeyModifiers::kNone:
      // Shift rules a row out unless it is kAnyShift: Shift+Enter and Shift+Escape are not the
      // dialog's.
      return !key.shift && !key.control && !key.alt;
    case DialogKeyModifiers::kAnyShift:
      return !key.control && !key.alt;
    case DialogKeyModifiers::kAlt:
      return key.alt && !key.control && !key.shift;
  }
  return false;
}

const DialogKey* FindDialogKey(const widgets::KeyPress& key) {
  for (const DialogKey& row : kDialogKeys) {
    if (row.key == key.key && HasModifiers(key, row.modifiers)) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

bool HandleDialogKey(DialogWindow& dialog, const widgets::KeyPress& key) {
  const DialogKey* row = FindDialogKey(key);
  if (!row) {
    return false;
  }
  switch (row->action) {
    case DialogKeyAction::kMoveFocus:
      // Shift turns the direction round: Tab goes forward, Shift+Tab back.
      dialog.MoveFocus(!key.shift);
      return true;
    case DialogKeyAction::kPressEnter:
      PressEnter(dialog);
      return true;
    case DialogKeyAction::kCancel:
      dialog.Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
      return true;
    case DialogKeyAction::kHelp:
      dialog.Send(WM_HELP, 0, 0);
      return true;
    case DialogKeyAction::kOpenMenuBar:
      if (!dialog.HasMenuBar()) {
        // Without a menu bar F10 is left to others.
        return false;
      }
      widgets::OpenMenuBarPopup(dialog.Widget(), 0);
      return true;
    case DialogKeyAction::kPressAccessKey:
      // Controls come before the menu bar: a menu opens only if no control that can be pressed has
      // the letter.
      return PressAccessKey(dialog, key.letter) || OpenMenuOfAccessKey(dialog, key.letter);
    case DialogKeyAction::kOpenWindowMenu:
      dialog.OpenWindowMenuSoon();
      // The key is taken only by a dialog that has a window menu.
      return dialog.WindowMenu() != nullptr;
    case DialogKeyAction::kClose:
      // Sent as a system command, so the dialog can treat it as a request to close; nothing is
      // destroyed here.
      dialog.Send(WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
  }
  return false;
}
