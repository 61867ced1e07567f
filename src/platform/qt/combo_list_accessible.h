#pragma once
// The list of a drop-down combo box as a screen reader finds it inside the box: one list item
// for each of the box's items, whether the list shows or not, so that an item can be chosen
// through the accessibility interface. Qt's own list of the box offers only selecting a row of
// the view, which is not a choice: the box neither changes nor tells the program.

#include <QAccessibleInterface>
#include <QPointer>
#include <vector>

class DropDownCombo;

class ComboListAccessible : public QAccessibleInterface {
 public:
  explicit ComboListAccessible(DropDownCombo* combo);
  ~ComboListAccessible() override;

  bool isValid() const override { return !m_combo.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text /*t*/) const override { return {}; }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override;

 private:
  QPointer<DropDownCombo> m_combo;
  // The items' interfaces, made when first asked for and registered with Qt, which knows them by
  // these ids; they go with the list.
  mutable std::vector<QAccessible::Id> m_items;
};
