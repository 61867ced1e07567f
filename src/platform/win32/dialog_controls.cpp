#include "platform/win32/dialog_controls.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<HWND, int>, HWND>& FoundControls() {
  static std::map<std::pair<HWND, int>, HWND> found;
  return found;
}

// Whether a control found before is still the one GetDlgItem would find. The system answers these
// from the window's own record for the windows of this process, with no request to a server.
bool StillTheControl(HWND control, HWND dialog, int id) {
  return IsWindow(control) && GetParent(control) == dialog && GetDlgCtrlID(control) == id;
}

}  // namespace

HWND DialogControl(HWND dialog, int id) {
  const std::pair key(dialog, id);
  const auto found = FoundControls().find(key);
  if (found != FoundControls().end()) {
    if (StillTheControl(found->second, dialog, id)) {
      return found->second;
    }
    FoundControls().erase(found);
  }
  HWND control = GetDlgItem(dialog, id);
  if (control) {
    FoundControls()[key] = control;
  }
  return control;
}

void ForgetDialogControls(HWND dialog) {
  std::erase_if(FoundControls(),
                [dialog](const auto& found) { return found.first.first == dialog; });
}
