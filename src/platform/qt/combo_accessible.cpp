/*
 * Presents a drop-down combo box to assistive technology as a box with two children, its list and
 * its text field. The installed factory makes the interface when Qt asks about such a box; the
 * constructor then registers a list interface with Qt and keeps just its id, through which the
 * child lookups find it again. Install has to run before Qt first asks about a box, since Qt keeps
 * the interface it got for an object.
 */
#include "platform/qt/combo_accessible.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "platform/qt/combo_list_accessible.h"
#include "platform/qt/drop_down_combo.h"

namespace {

// Answering nullptr for an object of another class lets Qt go on to its other factories.
QAccessibleInterface* CreateForDropDownCombo(const QString& /*key*/, QObject* object) {
  auto* combo = dynamic_cast<DropDownCombo*>(object);
  return combo ? new ComboAccessible(combo) : nullptr;
}

}  // namespace

ComboAccessible::ComboAccessible(DropDownCombo* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox),
      m_list(QAccessible::registerAccessibleInterface(new ComboListAccessible(combo))) {}

// Registering gave the list to Qt, so it is deleted through its id; its destructor then deletes
// the items' interfaces.
ComboAccessible::~ComboAccessible() {
  QAccessible::deleteAccessibleInterface(m_list);
}

void ComboAccessible::Install() {
  // The initialiser of a function's static runs on the first call alone, so repeated calls add no
  // second factory.
  static const bool installed = [] {
    QAccessible::installFactory(CreateForDropDownCombo);
    return true;
  }();
  static_cast<void>(installed);
}

QComboBox* ComboAccessible::Combo() const {
  return static_cast<QComboBox*>(widget());
}

// The list first, then the text field.
int ComboAccessible::childCount() const {
  return 2;
}

QAccessibleInterface* ComboAccessible::child(int index) const {
  switch (index) {
    case 0:
      return QAccessible::accessibleInterface(m_list);
    case 1:
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    default:
      return nullptr;
  }
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) {
    return -1;
  }
  if (child == QAccessible::accessibleInterface(m_list)) {
    return 0;
  }
  return child->object() == Combo()->lineEdit() ? 1 : -1;
}

QString ComboAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) {
    return Combo()->currentText();
  }
  const QString text = QAccessibleWidget::text(t);
  // A box that was given no name is known by what it shows.
  return t == QAccessible::Name && text.isEmpty() ? Combo()->currentText() : text;
}

QStringList ComboAccessible::actionNames() const {
  return {showMenuAction(), pressAction()};
}

void ComboAccessible::doAction(const QString& actionName) {
  if (actionName != showMenuAction() && actionName != pressAction()) {
    return;
  }
  if (Combo()->view()->isVisible()) {
    Combo()->hidePopup();
  } else {
    Combo()->showPopup();
  }
}
