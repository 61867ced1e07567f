#pragma once
// What a screen reader finds of a drop-down combo box: a combo box named for what it chooses
// (the time signature), whose value is the text it shows; its children are the list of its items,
// each of which can be chosen, and the text field; its action opens and closes the list. Qt's own
// names an editable combo box by its text on Linux, so the name would say "OFF" instead of what the
// box is for.

#include <QAccessibleWidget>
#include <QComboBox>

class DropDownCombo;

class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(DropDownCombo* combo);
  ~ComboAccessible() override;

  // The factory that gives every DropDownCombo this interface; installed once.
  static void Install();

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  QComboBox* Combo() const;

  QAccessible::Id m_list;
};
