#include "platform/web/key_table.h"

#include <emscripten.h>

#include "platform/dialog_manager/widgets.h"

namespace {

using widgets::Key;

// Which modifiers a row asks for; kAnyShift takes the key with or without Shift.
enum class Modifiers { kNone, kAnyShift, kAlt };

struct TakenKey {
  Key key;
  Modifiers modifiers;
};

// What the dialog manager acts on: Tab and Shift+Tab, Enter, Escape, F1, F10 into the menu bar,
// Alt with a letter or digit for access keys, Alt+Space for the window menu, Alt+F4 to close.
constexpr TakenKey kDialogKeys[] = {
    {Key::kTab, Modifiers::kAnyShift}, {Key::kEnter, Modifiers::kNone},
    {Key::kEscape, Modifiers::kNone},  {Key::kF1, Modifiers::kNone},
    {Key::kF10, Modifiers::kNone},     {Key::kLetter, Modifiers::kAlt},
    {Key::kSpace, Modifiers::kAlt},    {Key::kF4, Modifiers::kAlt},
};

EM_JS(void, kadenzo_dom_take_key, (int key, int modifiers),
      { KadenzoDom.takeKey(key, modifiers); });

}  // namespace

namespace web_widgets {

void TakeDialogKeys() {
  for (const TakenKey& taken : kDialogKeys) {
    kadenzo_dom_take_key(static_cast<int>(taken.key), static_cast<int>(taken.modifiers));
  }
}

}  // namespace web_widgets
