#pragma once
// An edit box of a dialog.

#include "platform/core/messages.h"
#include "platform/framework/wnd.h"

class CEdit : public CWnd {
 public:
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return SendMessage(EM_SETREADONLY, bReadOnly) != 0; }
};
