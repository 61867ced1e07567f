#pragma once
// A combo box of a dialog: a list of items, by index, and an edit field.

#include "platform/core/messages.h"
#include "platform/framework/wnd.h"

class CComboBox : public CWnd {
 public:
  // The selected item's index, or CB_ERR when none is selected.
  int GetCurSel() const { return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL)); }
  int SetCurSel(int nSelect) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
  }
};
