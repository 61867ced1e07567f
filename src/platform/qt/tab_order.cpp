#include "platform/qt/tab_order.h"

#include "platform/core/styles.h"

namespace {

bool CanTakeFocus(const HWND__& control) {
  const QWidget* widget = control.Widget();
  return (control.Style() & WS_TABSTOP) && !widget->isHidden() && widget->isEnabled();
}

// The index of the control that holds focus; the count of controls for none.
std::size_t IndexHolding(const std::vector<std::unique_ptr<HWND__>>& controls,
                         const QWidget* focus) {
  const HWND holder = HWND__::Holding(focus);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].get() == holder) {
      return i;
    }
  }
  return controls.size();
}

}  // namespace

QWidget* NextTabStop(const std::vector<std::unique_ptr<HWND__>>& controls, const QWidget* focus,
                     bool forward) {
  const std::size_t count = controls.size();
  // From outside the controls the walk starts just before the first, or just after the last;
  // it may come round to the control it started from.
  std::size_t at = IndexHolding(controls, focus);
  for (std::size_t step = 0; step < count; ++step) {
    if (forward) {
      at = at >= count - 1 ? 0 : at + 1;
    } else {
      at = (at == 0 || at >= count) ? count - 1 : at - 1;
    }
    if (CanTakeFocus(*controls[at])) {
      return controls[at]->Widget();
    }
  }
  return nullptr;
}
