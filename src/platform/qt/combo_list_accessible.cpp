/*
 * Offers the items of a combo box as accessible children, made on demand and kept by id in row
 * order. The position in m_items is the row, which child relies on when it fills the vector and
 * indexOfChild when it searches it. Place and visibility come from the box's popup view, while the
 * items stay reachable with the popup closed.
 */
#include "platform/qt/combo_list_accessible.h"

#include <QAbstractItemView>

#include "platform/qt/combo_item_accessible.h"
#include "platform/qt/drop_down_combo.h"

ComboListAccessible::ComboListAccessible(DropDownCombo* combo) : m_combo(combo) {}

ComboListAccessible::~ComboListAccessible() {
  for (const QAccessible::Id id : m_items) {
    QAccessible::deleteAccessibleInterface(id);
  }
}

QAccessibleInterface* ComboListAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(m_combo.data());
}

int ComboListAccessible::childCount() const {
  return m_combo ? m_combo->count() : 0;
}

QAccessibleInterface* ComboListAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) {
    return nullptr;
  }
  // Fills up to the row asked for, leaving no gaps: with two entries, asking for row 4 makes rows
  // 2, 3 and 4. Entries are not dropped when the box loses items; the range check above hides
  // them.
  while (static_cast<int>(m_items.size()) <= index) {
    const int row = static_cast<int>(m_items.size());
    m_items.push_back(
        QAccessible::registerAccessibleInterface(new ComboItemAccessible(m_combo.data(), row)));
  }
  return QAccessible::accessibleInterface(m_items[static_cast<std::size_t>(index)]);
}

int ComboListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Searches just the items made so far, as an interface never handed out cannot be asked about.
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    if (QAccessible::accessibleInterface(m_items[i]) == child) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QAccessibleInterface* ComboListAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* item = child(i);
    if (item->rect().contains(x, y)) {
      return item;
    }
  }
  return nullptr;
}

QRect ComboListAccessible::rect() const {
  if (!m_combo || !m_combo->view()->isVisible()) {
    return {};
  }
  const QWidget* view = m_combo->view();
  return {view->mapToGlobal(QPoint(0, 0)), view->size()};
}

QAccessible::State ComboListAccessible::state() const {
  QAccessible::State state;
  state.invisible = rect().isEmpty();
  return state;
}
