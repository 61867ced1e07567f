#pragma once
// A dialog as data: the window's caption, size and style, and its controls in creation order,
// which is also the tab order. Positions and sizes are in dialog units of the dialog font.

#include <span>

#include "platform/types.h"

enum class ControlClass { kButton, kEdit, kStatic, kComboBox, kProgressBar };

// The id of a control that the program never addresses.
inline constexpr int IDC_STATIC = -1;

struct DialogItem {
  int id;
  ControlClass controlClass;
  const char* text;  // UTF-8
  short x, y, cx, cy;
  DWORD style;
};

struct DialogTemplate {
  UINT id;
  const char* caption;  // UTF-8
  short cx, cy;
  DWORD style;
  DWORD exStyle;
  UINT menuId;  // 0: no menu bar
  std::span<const DialogItem> items;
};
