#include "platform/dialog_manager/tab_order.h"

#include "platform/core/styles.h"

namespace {

bool CanTakeFocus(const Control& control) {
  return (control.Style() & WS_TABSTOP) && control.TakesFocus() &&
         widgets::IsShown(control.Widget()) && widgets::IsEnabled(control.Widget());
}

// The index of from; the count of controls for none.
std::size_t IndexOf(const std::vector<std::unique_ptr<Control>>& controls, const Control* from) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].get() == from) {
      return i;
    }
  }
  return controls.size();
}

}  // namespace

Control* NextTabStop(const std::vector<std::unique_ptr<Control>>& controls, const Control* from,
                     bool forward) {
  const std::size_t count = controls.size();
  // From outside the controls the walk starts just before the first, or just after the last;
  // it may come round to the control it started from.
  std::size_t at = IndexOf(controls, from);
  for (std::size_t step = 0; step < count; ++step) {
    if (forward) {
      at = at >= count - 1 ? 0 : at + 1;
    } else {
      at = (at == 0 || at >= count) ? count - 1 : at - 1;
    }
    if (CanTakeFocus(*controls[at])) {
      return controls[at].get();
    }
  }
  return nullptr;
}
