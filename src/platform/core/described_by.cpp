/*
 * Looks up a control's accessible text by id, the first match winning, and joins a box's text to
 * its unit.
 */
#include "platform/core/described_by.h"

#include <algorithm>

const AccessibleText* AccessibleTextOf(std::span<const AccessibleText> texts, int id) {
  const auto found = std::find_if(texts.begin(), texts.end(),
                                  [id](const AccessibleText& text) { return text.id == id; });
  return found == texts.end() ? nullptr : &*found;
}

std::string DescriptionByBox(const std::string& text, const char* boxDescription) {
  // An empty box gives an empty description, not a unit without a value.
  if (!boxDescription || !*boxDescription || text.empty()) {
    return text;
  }
  return text + " " + boxDescription;
}
