#pragma once
// An edit box of a dialog.

#include "platform/messages.h"
#include "platform/wnd.h"

class CEdit : public CWnd {
 public:
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return SendMessage(EM_SETREADONLY, bReadOnly) != 0; }
};
