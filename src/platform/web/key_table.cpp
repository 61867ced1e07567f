/*
 * Sends each row of the dialog manager's key table to the page as two numbers, after Start has
 * handed over the names for them.
 */
#include "platform/web/key_table.h"

#include <emscripten.h>

#include "platform/dialog_manager/dialog_key_table.h"

namespace {

EM_JS(void, kadenzo_dom_take_key, (int key, int modifiers),
      { KadenzoDom.takeKey(key, modifiers); });

}  // namespace

namespace web_widgets {

void TakeDialogKeys() {
  for (const DialogKey& taken : kDialogKeys) {
    kadenzo_dom_take_key(static_cast<int>(taken.key), static_cast<int>(taken.modifiers));
  }
}

}  // namespace web_widgets
