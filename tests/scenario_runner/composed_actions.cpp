// The actions made of others, the same on every backend.

#include "user_actions.h"

ActionError FillEdit(int id, const std::string& text) {
  if (auto error = ClickControl(id)) {
    return error;
  }
  // The old text goes first, also when nothing is typed in its place.
  for (const char* key : {"Ctrl+A", "Delete"}) {
    if (auto error = PressKey(key)) {
      return error;
    }
  }
  return TypeText(text);
}

ActionError PasteText(const std::string& text) {
  if (auto error = PutOnClipboard(text)) {
    return error;
  }
  // The platform's own paste key, so the box pastes as it does for a user.
  return PressKey("Ctrl+V");
}
