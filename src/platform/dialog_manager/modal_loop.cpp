/*
 * Checks done before each wait, so a condition already met returns true without waiting.
 */
#include "platform/dialog_manager/modal_loop.h"

#include "platform/dialog_manager/widgets.h"

bool RunUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!widgets::WaitForEvents()) {
      return false;
    }
  }
  return true;
}
