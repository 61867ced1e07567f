#include "platform/qt/drop_down_combo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include "platform/qt/combo_accessible.h"
#include "platform/qt/line_edit_accessible.h"

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // A typed text is not an item, and nothing completes it.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // Qt selects the item that equals the typed text when the field is left or Enter is pressed,
  // and reports it as the user's choice; the field's text must never choose an item.
  QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  ComboAccessible::Install();
  LineEditAccessible::Install();
  view()->installEventFilter(this);
}

namespace {

bool IsEnter(const QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  const int code = key ? static_cast<const QKeyEvent*>(event)->key() : 0;
  return code == Qt::Key_Return || code == Qt::Key_Enter;
}

}  // namespace

// On Wayland, Qt hands an Enter press to the open list during its shortcut check, where it closes
// the list, and then once more to the box, where it would reach the dialog's default button too.
// The press that chose an item, known by its time, does nothing more.
bool DropDownCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && IsEnter(event)) {
    m_listEnter = static_cast<QKeyEvent*>(event)->timestamp();
  }
  return QComboBox::eventFilter(watched, event);
}

bool DropDownCombo::IsListsEnter(const QKeyEvent& event) const {
  return IsEnter(&event) && m_listEnter == event.timestamp();
}

void DropDownCombo::keyPressEvent(QKeyEvent* event) {
  const bool choseItem = IsListsEnter(*event);
  m_listEnter.reset();
  if (choseItem) {
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

void DropDownCombo::Choose(int index) {
  hidePopup();
  setCurrentIndex(index);
  setEditText(itemText(index));
  emit activated(index);
  emit textActivated(itemText(index));
}

int DropDownCombo::WidthAroundText() {
  // The field keeps a margin of 2 pixels on either side of its text, and a pixel for the caret.
  constexpr int kFieldMargins = 2 * 2 + 1;
  ensurePolished();
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // Within the field, the style may keep a padding of its own around the text.
  QStyleOptionFrame panel;
  panel.initFrom(lineEdit());
  panel.rect = QRect(QPoint(), field.size());
  const QRect contents =
      lineEdit()->style()->subElementRect(QStyle::SE_LineEditContents, &panel, lineEdit());
  const QMargins text = lineEdit()->textMargins();
  return width() - contents.width() + text.left() + text.right() + kFieldMargins;
}

void DropDownCombo::wheelEvent(QWheelEvent* event) {
  // The wheel turns only the box that has the keyboard; over any other it scrolls nothing.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}
