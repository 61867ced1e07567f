/*
 * Appends a separator or a command to the menu behind m_hMenu, and answers FALSE while there is
 * none.
 */
#include "platform/framework/menu.h"

#include "platform/backend.h"
#include "platform/core/messages.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* lpszNewItem) {
  if (!m_hMenu) {
    return FALSE;
  }
  if (nFlags & MF_SEPARATOR) {
    backend::AppendSeparator(m_hMenu);
  } else {
    backend::AppendCommand(m_hMenu, static_cast<unsigned>(nIDNewItem),
                           lpszNewItem ? lpszNewItem : "");
  }
  return TRUE;
}
