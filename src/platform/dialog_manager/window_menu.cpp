/*
 * Builds a dialog's window menu as a list of entries in display order, to which the program's own
 * are appended, and works out on request which can act.
 */
#include "platform/dialog_manager/window_menu.h"

#include "platform/core/messages.h"

HMENU__::HMENU__(const PlatformTexts& texts, bool minimisable) {
  // A window that cannot be minimised has nothing to restore either.
  if (minimisable) {
    m_items.push_back({SC_RESTORE, texts.restore});
  }
  m_items.push_back({SC_MOVE, texts.move});
  if (minimisable) {
    m_items.push_back({SC_MINIMIZE, texts.minimise});
  }
  AppendSeparator();
  m_items.push_back({SC_CLOSE, texts.close});
}

void HMENU__::AppendSeparator() {
  m_items.push_back({0, std::string()});
}

void HMENU__::AppendCommand(unsigned id, const std::string& text) {
  m_items.push_back({id, text});
}

// Greys entries in a copy, so m_items never holds a state that depends on the window.
std::vector<widgets::MenuItem> HMENU__::Entries(bool minimised) const {
  std::vector<widgets::MenuItem> entries = m_items;
  for (widgets::MenuItem& entry : entries) {
    if (entry.id == SC_RESTORE) {
      entry.enabled = minimised;
    } else if (entry.id == SC_MINIMIZE) {
      entry.enabled = !minimised;
    }
  }
  return entries;
}
