#pragma once
// The null widget set: widgets that hold what they are given and draw nothing, for the unit
// tests of the dialog manager and the framework. Nothing happens by itself: a test posts what the
// user does (the dialog_manager:: reports of widgets.h), and WaitForEvents runs the posted steps in
// turn, after what the dialog manager asked to run soon, answering false once none is left.
//
// Implements every operation of widgets.h as state a test reads back: windows with their role,
// shown and minimised state, controls with text, check, focus, selection, items and meter, the
// menu shown last and the menu bar's popup opened last. Measures every character 6 pixels wide and
// a line 16 tall. Leaves out: drawing, icons (CreateIcon answers nullptr, IconSize 0), placement
// (ShowModal and ShowBeside only show), the alarm and failures beyond noting them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_manager/widgets.h"

struct widgets::Widget {
  Kind kind = Kind::kLabel;
  Widget* parent = nullptr;  // the window of a control; the owner of a window
  bool isWindow = false;
  std::string text;
  std::string accessibleName;
  std::string accessibleDescription;
  bool checked = false;
  bool isDefault = false;
  bool enabled = true;
  bool shown = true;
  bool takesFocus = false;
  bool readOnly = false;
  bool minimised = false;
  WindowRole role = WindowRole::kDialog;
  BoxIcon boxIcon = BoxIcon::kNone;
  Rect place;
  Size client;
  Selection selection;
  std::vector<std::string> items;
  int currentItem = -1;
  std::vector<std::vector<MenuItem>> menuBar;  // each popup's entries
  int meter = 0;
  std::vector<std::unique_ptr<Widget>> children;
};

namespace null_widgets {

// Runs step from WaitForEvents, after the steps posted before it.
void Post(std::function<void()> step);
// The entries of the menu shown last, and whether it is open still.
const std::vector<widgets::MenuItem>& ShownMenu();
bool MenuIsOpen();
// Reports a key pressed in the open menu popup of window (-1 for the shown menu) and does what
// the dialog manager answers, as a widget set does; the answer is returned. The null set walks no
// menu: the entry highlighted is the first that can be chosen, as a menu opened from the keyboard
// has it.
widgets::MenuAnswer PressMenuKey(widgets::Widget* window, int popup, const widgets::KeyPress& key);
// The failures reported, in order.
const std::vector<std::string>& ReportedFailures();
// The menu bar's menu opened last, forgotten once asked; -1 for none.
int TakeOpenedMenuBarPopup();
// The window of that role shown last and shown still; nullptr for none.
widgets::Widget* ShownWindow(widgets::WindowRole role);
// The control of a window with that text; nullptr for none.
widgets::Widget* ControlWithText(const widgets::Widget* window, const std::string& text);

// The metrics the null set measures in: every character is this wide, a line this tall.
inline constexpr int kCharacterWidth = 6;
inline constexpr int kLineHeight = 16;

}  // namespace null_widgets
