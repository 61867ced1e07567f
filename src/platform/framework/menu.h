#pragma once
// A menu of a window, to which the program can append entries.

#include "platform/core/types.h"

class CMenu {
 public:
  // MF_SEPARATOR, or MF_STRING with the command it sends and its text (UTF-8, & before the
  // access key).
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* lpszNewItem = nullptr);

  HMENU m_hMenu = nullptr;
};
