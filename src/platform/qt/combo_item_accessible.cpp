/*
 * Answers for one row of a combo box's list by reading the box afresh on each call; all it holds
 * is a guarded pointer to the box and the row number. It therefore stands for a position, not for
 * a particular text.
 */
#include "platform/qt/combo_item_accessible.h"

#include <QAbstractItemView>

#include "platform/qt/drop_down_combo.h"

ComboItemAccessible::ComboItemAccessible(DropDownCombo* combo, int row)
    : m_combo(combo), m_row(row) {}

// Turns false when the box is destroyed, which clears the QPointer, or when the list shrinks: row
// 3 is invalid once three items are left.
bool ComboItemAccessible::isValid() const {
  return m_combo && m_row < m_combo->count();
}

QAccessibleInterface* ComboItemAccessible::parent() const {
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(m_combo.data());
  return box ? box->child(0) : nullptr;
}

QString ComboItemAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Name && isValid() ? m_combo->itemText(m_row) : QString();
}

QRect ComboItemAccessible::rect() const {
  if (!isValid() || !m_combo->view()->isVisible()) {
    return {};
  }
  const QAbstractItemView* view = m_combo->view();
  // visualRect answers in the viewport's coordinates, while accessibility wants the screen's,
  // hence the mapping below.
  const QRect item = view->visualRect(view->model()->index(m_row, m_combo->modelColumn()));
  return {view->viewport()->mapToGlobal(item.topLeft()), item.size()};
}

QAccessible::State ComboItemAccessible::state() const {
  QAccessible::State state;
  state.selectable = true;
  state.selected = isValid() && m_combo->currentIndex() == m_row;
  // With the list closed the rectangle is empty, so the item counts as invisible, yet doAction can
  // still choose it.
  state.invisible = rect().isEmpty();
  return state;
}

void* ComboItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

void ComboItemAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && isValid()) {
    m_combo->Choose(m_row);
  }
}
