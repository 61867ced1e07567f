#include "platform/core/described_by.h"

#include <algorithm>

const AccessibleText* AccessibleTextOf(const DialogTemplate& dialog, int id) {
  const auto found = std::find_if(dialog.accessibility.begin(), dialog.accessibility.end(),
                                  [id](const AccessibleText& text) { return text.id == id; });
  return found == dialog.accessibility.end() ? nullptr : &*found;
}

std::string DescriptionByBox(const std::string& text, const char* boxDescription) {
  if (!boxDescription || !*boxDescription || text.empty()) {
    return text;
  }
  return text + " " + boxDescription;
}
