#pragma once
// What an HMENU points to: a dialog's window menu. A Linux window manager's own menu cannot take
// the program's entries, so the dialog carries its own: restore, move, minimise and close (move
// and close for a window without a minimise box), then whatever the program appends, each entry
// a system command. An entry that cannot act now is greyed.

#include <string>
#include <vector>

#include "platform/core/platform_texts.h"
#include "platform/dialog_manager/widgets.h"

struct HMENU__ {
  HMENU__(const PlatformTexts& texts, bool minimisable);

  void AppendSeparator();
  void AppendCommand(unsigned id, const std::string& text);
  // The entries as a window that is minimised, or is not, shows them.
  std::vector<widgets::MenuItem> Entries(bool minimised) const;

 private:
  std::vector<widgets::MenuItem> m_items;
};
