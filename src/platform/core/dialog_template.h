#pragma once
// A dialog as data: the window's caption, size and style, and its controls in creation order,
// which is also the tab order. Positions and sizes are in dialog units of the dialog font. Plain
// integer types only: a window backend reads it beside the desktop platform's own headers.

#include <cstdint>
#include <span>

enum class ControlClass { kButton, kEdit, kStatic, kComboBox, kProgressBar };

struct DialogItem {
  int id;
  ControlClass controlClass;
  const char* text;  // UTF-8
  short x, y, cx, cy;
  std::uint32_t style;
};

// What a screen reader says of a control, where its text alone would not tell: a box is named
// by the label beside it and described by its unit, a lamp by its beat.
struct AccessibleText {
  int id;
  const char* name;         // UTF-8
  const char* description;  // UTF-8; nullptr for none
  // A box whose text, with the box's own description after it, describes this control instead,
  // following the text as it changes: the Beat button is described by the tempo, which a screen
  // reader then speaks while the user taps. 0 for none.
  int describedBy = 0;
};

struct DialogTemplate {
  std::uint32_t id;
  const char* caption;  // UTF-8
  short cx, cy;
  std::uint32_t style;
  std::uint32_t exStyle;
  std::uint32_t menuId;  // 0: no menu bar
  std::span<const DialogItem> items;
  std::span<const AccessibleText> accessibility = {};
};
