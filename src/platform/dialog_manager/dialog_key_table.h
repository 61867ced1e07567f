#pragma once
// The keys a dialog takes before its focused control sees them, one row a key with the modifiers
// it asks for and what the dialog does with it. HandleDialogKey acts on these rows; a widget set
// that must tell at once whether a key is the dialog's, before the dialog has seen it (the
// browser's page), reads the same rows.

#include "platform/dialog_manager/widgets.h"

// kAnyShift takes the key with or without Shift; every row takes it without Control.
enum class DialogKeyModifiers { kNone, kAnyShift, kAlt };

enum class DialogKeyAction {
  kMoveFocus,
  kPressEnter,
  kCancel,
  kHelp,
  kOpenMenuBar,
  kPressAccessKey,
  kOpenWindowMenu,
  kClose,
};

struct DialogKey {
  widgets::Key key;
  DialogKeyModifiers modifiers;
  DialogKeyAction action;
};

// Tab and Shift+Tab, Enter, Escape, F1, F10 into the menu bar, Alt with a letter or digit for
// access keys, Alt+Space for the window menu, Alt+F4 to close.
constexpr DialogKey kDialogKeys[] = {
    {widgets::Key::kTab, DialogKeyModifiers::kAnyShift, DialogKeyAction::kMoveFocus},
    {widgets::Key::kEnter, DialogKeyModifiers::kNone, DialogKeyAction::kPressEnter},
    {widgets::Key::kEscape, DialogKeyModifiers::kNone, DialogKeyAction::kCancel},
    {widgets::Key::kF1, DialogKeyModifiers::kNone, DialogKeyAction::kHelp},
    {widgets::Key::kF10, DialogKeyModifiers::kNone, DialogKeyAction::kOpenMenuBar},
    {widgets::Key::kLetter, DialogKeyModifiers::kAlt, DialogKeyAction::kPressAccessKey},
    {widgets::Key::kSpace, DialogKeyModifiers::kAlt, DialogKeyAction::kOpenWindowMenu},
    {widgets::Key::kF4, DialogKeyModifiers::kAlt, DialogKeyAction::kClose},
};
