#pragma once
// One item of a drop-down combo box's list as a screen reader finds it: named by its text,
// selected while it is the box's choice. Its action chooses it, as a choice from the list with
// the keys does: the box shows it and the program is told.

#include <QAccessibleInterface>
#include <QPointer>

class DropDownCombo;

class ComboItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ComboItemAccessible(DropDownCombo* combo, int row);

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

 private:
  QPointer<DropDownCombo> m_combo;
  int m_row;
};
