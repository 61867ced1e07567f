#include "platform/qt/tab_order.h"

QWidget* TabOrder::Next(const QWidget* focus, bool forward) const {
  const std::size_t count = m_controls.size();
  const std::size_t from = IndexHolding(focus);
  // From outside the controls the walk starts just before the first, or just after the last;
  // it may come round to the control it started from.
  std::size_t at = from;
  for (std::size_t step = 0; step < count; ++step) {
    if (forward) {
      at = at >= count - 1 ? 0 : at + 1;
    } else {
      at = (at == 0 || at >= count) ? count - 1 : at - 1;
    }
    if (CanTakeFocus(m_controls[at])) {
      return m_controls[at].widget;
    }
  }
  return nullptr;
}

std::size_t TabOrder::IndexHolding(const QWidget* focus) const {
  for (const QWidget* widget = focus; widget; widget = widget->parentWidget()) {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
      if (m_controls[i].widget == widget) {
        return i;
      }
    }
  }
  return m_controls.size();
}

bool TabOrder::CanTakeFocus(const Control& control) const {
  return control.tabStop && !control.widget->isHidden() && control.widget->isEnabled();
}
