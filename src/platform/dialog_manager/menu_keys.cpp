#include "platform/dialog_manager/menu_keys.h"

#include "platform/dialog_manager/access_keys.h"

namespace {

using widgets::Key;
using widgets::MenuAnswer;
using widgets::MenuStep;

// Left from the menu bar's first menu goes to the window menu, and Right from the window menu to
// the bar's first menu; between the bar's menus the walk wraps around. A key that would stay in
// the same menu does nothing.
MenuAnswer Neighbour(const OpenMenu& menu, int step) {
  if (menu.popup == kWindowMenuPopup) {
    return step > 0 && menu.menuBarPopups > 0 ? MenuAnswer{MenuStep::kOpenPopup, 0} : MenuAnswer{};
  }
  int next = menu.popup + step;
  if (next < 0 && menu.hasWindowMenu) {
    return {MenuStep::kOpenPopup, kWindowMenuPopup};
  }
  next = (next + menu.menuBarPopups) % menu.menuBarPopups;
  return next == menu.popup ? MenuAnswer{} : MenuAnswer{MenuStep::kOpenPopup, next};
}

// The first entry that can be chosen with that access key; a greyed one takes no key.
MenuAnswer EntryOfAccessKey(std::span<const widgets::MenuItem> entries, char letter) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].enabled && AccessKeyOf(entries[i].text) == letter) {
      return {MenuStep::kChoose, static_cast<int>(i)};
    }
  }
  return {};
}

}  // namespace

MenuAnswer AnswerMenuKey(const OpenMenu& menu, const widgets::KeyPress& key) {
  switch (key.key) {
    case Key::kUp:
    case Key::kDown:
    case Key::kHome:
    case Key::kEnd:
      return {MenuStep::kWalk};
    case Key::kLeft:
      return Neighbour(menu, -1);
    case Key::kRight:
      return Neighbour(menu, 1);
    case Key::kEnter:
    case Key::kSpace:
      return {MenuStep::kChoose, -1};
    case Key::kEscape:
      return {MenuStep::kClose};
    case Key::kF10:
      return key.shift || key.control || key.alt ? MenuAnswer{} : MenuAnswer{MenuStep::kLeave};
    case Key::kLetter:
      // Shift and Alt leave a letter the same; Control makes it another key.
      return key.control ? MenuAnswer{} : EntryOfAccessKey(menu.entries, key.letter);
    default:
      return {};
  }
}
