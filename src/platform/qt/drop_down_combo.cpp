#include "platform/qt/drop_down_combo.h"

#include <QLineEdit>
#include <QWheelEvent>

#include "platform/qt/combo_accessible.h"

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // A typed text is not an item, and nothing completes it.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // Qt selects the item that equals the typed text when the field is left or Enter is pressed,
  // and reports it as the user's choice; the field's text must never choose an item.
  QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  ComboAccessible::Install();
}

void DropDownCombo::Choose(int index) {
  hidePopup();
  setCurrentIndex(index);
  setEditText(itemText(index));
  emit activated(index);
  emit textActivated(itemText(index));
}

void DropDownCombo::wheelEvent(QWheelEvent* event) {
  // The wheel turns only the box that has the keyboard; over any other it scrolls nothing.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}
