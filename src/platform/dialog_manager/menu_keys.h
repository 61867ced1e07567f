#pragma once
// What a key pressed in an open menu does, as the desktop platform's menus do it: Up, Down, Home
// and End walk the menu, Left and Right go to the next menu of the menu bar, Enter and Space
// choose the highlighted entry and a letter or digit the entry of that access key, Escape closes
// the menu and F10 leaves the menu mode. Every other key is spent on nothing.

#include <span>

#include "platform/dialog_manager/widgets.h"

// The popup number of the window menu, which the dialog manager opens itself.
inline constexpr int kWindowMenuPopup = -1;

// The menu a key was pressed in, and the menus beside it.
struct OpenMenu {
  int popup = kWindowMenuPopup;
  int menuBarPopups = 0;
  bool hasWindowMenu = false;
  std::span<const widgets::MenuItem> entries;
};

// An answer that opens kWindowMenuPopup is the dialog manager's to carry out.
widgets::MenuAnswer AnswerMenuKey(const OpenMenu& menu, const widgets::KeyPress& key);
