// The controls of the widget set on Qt: push buttons, radio buttons, group boxes, labels, icons,
// edit boxes, drop-down combo boxes and progress bars, each reporting what the user did to it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "platform/qt/drop_down_combo.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/group_box.h"
#include "platform/qt/icons.h"
#include "platform/qt/line_edit_accessible.h"
#include "platform/qt/meter.h"
#include "platform/qt/qt_widget.h"
#include "platform/qt/radio_button.h"
#include "platform/qt/spoken_description.h"
#include "platform/qt/window_widget.h"

namespace {

using widgets::Kind;

// Coordinates and sizes are passed through in pixels as they stand; for a control they count from
// the client area's top left corner, since that is its Qt parent.
QRect RectOf(widgets::Rect place) {
  return {place.x, place.y, place.width, place.height};
}

// Read-only edit boxes are drawn on the window's colour, as the desktop platform draws them.
void ShowReadOnly(QWidget* edit, bool readOnly) {
  // The colour comes from the application's palette, not the edit box's own, so that turning
  // read-only off restores the standard base colour after an earlier call replaced it.
  const QPalette standard = QApplication::palette();
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, standard.color(readOnly ? QPalette::Window : QPalette::Base));
  edit->setPalette(palette);
}

// The group box returns early because Qt's group box is no QAbstractButton. The client area is the
// parent of whichever widget is made, and so deletes it.
QWidget* CreateButton(Kind kind, const QString& text, QWidget* client) {
  if (kind == Kind::kGroupBox) {
    return new GroupBox(text, client);
  }
  QAbstractButton* button = nullptr;
  if (kind == Kind::kRadioButton) {
    // Qt's exclusivity stays on, so that screen readers hear a radio button; the group is the
    // dialog manager's, and unchecking lifts Qt's exclusivity for the moment.
    button = new RadioButton(text, client);
  } else {
    auto* push = new QPushButton(text, client);
    // A focused push button takes Enter; which one does is the dialog manager's choice.
    push->setAutoDefault(true);
    button = push;
  }
  return button;
}

// Makes the bare widget without place or reports. The combo box and the meter take no text here; a
// combo box gets its entries through AddItem.
QWidget* CreateQtControl(Kind kind, const QString& text, QWidget* client) {
  switch (kind) {
    case Kind::kPushButton:
    case Kind::kRadioButton:
    case Kind::kGroupBox:
      return CreateButton(kind, text, client);
    case Kind::kEdit:
      // Runs before each edit box is made, so it has to bear being repeated.
      LineEditAccessible::Install();
      return new EditBox(text, client);
    case Kind::kComboBox:
      return new DropDownCombo(client);
    case Kind::kProgressBar: {
      auto* bar = new Meter(client);
      bar->setTextVisible(false);
      return bar;
    }
    case Kind::kText: {
      auto* lines = new QLabel(text, client);
      // A QLabel guesses the format by default and would draw text that looks like markup, such as
      // <b>, as rich text.
      lines->setTextFormat(Qt::PlainText);
      lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // With these flags Qt also lets the label take the focus by a click, which a plain label
      // does not.
      lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      return lines;
    }
    case Kind::kLabel:
    case Kind::kIcon:
      break;
  }
  auto* label = new QLabel(text, client);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Passes what the user does to the dialog manager. The signals are ones that Qt does not emit for
// changes made by code through setChecked, setText or setCurrentIndex, so SetChecked and SetText
// cause no report. The lambdas keep the bare record pointer, so the record must stay valid as long
// as the widget, whose end also ends the connections.
void ConnectReports(QWidget* widget, widgets::Widget* record) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [record] { dialog_manager::Clicked(record); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [record] { dialog_manager::TextEdited(record); });
  } else if (auto* combo = dynamic_cast<DropDownCombo*>(widget)) {
    // Only a choice by the user reports; setting the current item by request does not.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [record](int index) { dialog_manager::ItemChosen(record, index); });
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [record] { dialog_manager::TextEdited(record); });
  }
}

// Null for anything but a window, which the creating functions below pass on as a null result.
QWidget* ClientOf(widgets::Widget* window) {
  auto* widget = dynamic_cast<WindowWidget*>(QtWidget(window));
  return widget ? widget->Client() : nullptr;
}

// An editable combo box counts as an edit box through its inner line edit, so Text, SetText,
// SelectionOf and Select work on both. Other controls give null.
QLineEdit* EditOf(const widgets::Widget* control) {
  QWidget* widget = QtWidget(control);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    return combo->lineEdit();
  }
  return qobject_cast<QLineEdit*>(widget);
}

}  // namespace

namespace widgets {

// In a window that is already visible Qt keeps a new child hidden until it is shown, so such a
// control needs SetShown as well.
Widget* CreateControl(Widget* window, Kind kind, const std::string& text, Rect place) {
  QWidget* client = ClientOf(window);
  if (!client) {
    return nullptr;
  }
  QWidget* widget = CreateQtControl(kind, QString::fromStdString(text), client);
  widget->setGeometry(RectOf(place));
  auto* record = new Widget(widget);
  ConnectReports(widget, record);
  return record;
}

// An icon control takes the icon's size, also when its icon does not read.
Widget* CreateIconControl(Widget* window, std::span<const std::uint8_t> ico, Rect place) {
  QWidget* client = ClientOf(window);
  if (!client) {
    return nullptr;
  }
  auto* label = new QLabel(client);
  const QIcon icon = IconFromIco(ico);
  if (!icon.isNull()) {
    label->setPixmap(icon.pixmap(kIconSize, kIconSize));
  }
  label->setGeometry(place.x, place.y, kIconSize, kIconSize);
  return new Widget(label);
}

// Qt's own message boxes leave their icon unnamed: screen readers read the box by its text.
Widget* CreateBoxIcon(Widget* window, BoxIcon icon, const std::string& /*name*/, Rect place) {
  QWidget* client = ClientOf(window);
  if (!client) {
    return nullptr;
  }
  auto* label = new QLabel(client);
  // Every kind other than an error gets the warning picture.
  const QStyle::StandardPixmap pixmap =
      icon == BoxIcon::kError ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
  label->setPixmap(client->style()->standardIcon(pixmap).pixmap(kIconSize, kIconSize));
  // The pixmap does not tell which icon it shows, so the label carries the kind as a property.
  label->setProperty(kBoxIconProperty, static_cast<int>(icon));
  label->setGeometry(place.x, place.y, kIconSize, kIconSize);
  return new Widget(label);
}

// Qt deletes the child widgets along with it and takes it out of its parent.
void Destroy(Widget* widget) {
  delete QtWidget(widget);
}

// Tries the kinds in turn and ends with the window title, which is what a window answers. A
// button's text comes back with the ampersand that marks its mnemonic.
std::string Text(const Widget* widget) {
  const QWidget* qt = QtWidget(widget);
  if (const auto* button = qobject_cast<const QAbstractButton*>(qt)) {
    return button->text().toStdString();
  }
  if (const auto* box = qobject_cast<const QGroupBox*>(qt)) {
    return box->title().toStdString();
  }
  if (const auto* label = qobject_cast<const QLabel*>(qt)) {
    return label->text().toStdString();
  }
  if (const QLineEdit* edit = EditOf(widget)) {
    return edit->text().toStdString();
  }
  return qt ? qt->windowTitle().toStdString() : std::string();
}

// Probes in the same order as Text, so that what is set here is what Text reads back.
void SetText(Widget* widget, const std::string& text) {
  QWidget* qt = QtWidget(widget);
  const QString value = QString::fromStdString(text);
  if (auto* button = qobject_cast<QAbstractButton*>(qt)) {
    button->setText(value);
  } else if (auto* box = qobject_cast<QGroupBox*>(qt)) {
    box->setTitle(value);
  } else if (auto* label = qobject_cast<QLabel*>(qt)) {
    label->setText(value);
  } else if (QLineEdit* edit = EditOf(widget)) {
    edit->setText(value);
  } else if (qt) {
    qt->setWindowTitle(value);
  }
}

// That button alone. Qt refuses to uncheck the checked button of an exclusive group, so the
// exclusivity is lifted for the call.
void SetChecked(Widget* button, bool checked) {
  auto* qt = qobject_cast<QAbstractButton*>(QtWidget(button));
  if (!qt) {
    return;
  }
  const bool exclusive = qt->autoExclusive();
  qt->setAutoExclusive(false);
  qt->setChecked(checked);
  qt->setAutoExclusive(exclusive);
}

bool IsChecked(const Widget* button) {
  const auto* qt = qobject_cast<const QAbstractButton*>(QtWidget(button));
  return qt && qt->isChecked();
}

// A radio button fails the cast and stays as it is.
void SetDefaultLook(Widget* button, bool isDefault) {
  if (auto* push = qobject_cast<QPushButton*>(QtWidget(button))) {
    push->setDefault(isDefault);
  }
}

void SetEnabled(Widget* widget, bool enabled) {
  if (QWidget* qt = QtWidget(widget)) {
    qt->setEnabled(enabled);
  }
}

// Qt counts a control inside a disabled parent as disabled too, even if SetEnabled was never
// called on it.
bool IsEnabled(const Widget* widget) {
  const QWidget* qt = QtWidget(widget);
  return qt && qt->isEnabled();
}

void SetShown(Widget* widget, bool shown) {
  if (QWidget* qt = QtWidget(widget)) {
    qt->setVisible(shown);
  }
}

bool IsShown(const Widget* widget) {
  const QWidget* qt = QtWidget(widget);
  // The control's own state: isVisible would be false for all controls as long as their window is
  // not on screen.
  return qt && !qt->isHidden();
}

void SetGeometry(Widget* widget, Rect place) {
  if (QWidget* qt = QtWidget(widget)) {
    qt->setGeometry(RectOf(place));
  }
}

Rect Geometry(const Widget* widget) {
  const QWidget* qt = QtWidget(widget);
  // Without a widget the null rectangle reads as 0, 0, 0, 0.
  const QRect rect = qt ? qt->geometry() : QRect();
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Radio buttons are tab stops by default and Qt rewrites sibling focus policies; a control takes
// the focus by the pointer, and never by Qt's own Tab.
void SetTakesFocus(Widget* control, bool takesFocus) {
  if (QWidget* qt = QtWidget(control)) {
    qt->setFocusPolicy(takesFocus ? Qt::ClickFocus : Qt::NoFocus);
  }
}

void Focus(Widget* control) {
  if (QWidget* qt = QtWidget(control)) {
    // With a Tab reason a line edit would select its whole text; this reason leaves the selection
    // alone.
    qt->setFocus(Qt::OtherFocusReason);
  }
}

Widget* FocusedWidget() {
  // Qt gives null here when no widget of this application has the focus.
  return RecordHolding(QApplication::focusWidget());
}

void SetAccessibleText(Widget* control, const std::string& name, const std::string& description) {
  if (QWidget* qt = QtWidget(control)) {
    qt->setAccessibleName(QString::fromStdString(name));
    // An empty description leaves the earlier one in place; SetAccessibleDescription can clear it.
    if (!description.empty()) {
      qt->setAccessibleDescription(QString::fromStdString(description));
    }
  }
}

void SetAccessibleDescription(Widget* control, const std::string& description) {
  QWidget* qt = QtWidget(control);
  const QString text = QString::fromStdString(description);
  // An unchanged text stops here, so that repeating it does not make a screen reader speak again.
  if (!qt || qt->accessibleDescription() == text) {
    return;
  }
  // Set before speaking, because the call below gets only the widget and no text.
  qt->setAccessibleDescription(text);
  if (qt->hasFocus()) {
    SpeakChangedDescription(qt);
  }
}

void SetReadOnly(Widget* edit, bool readOnly) {
  // Combo boxes fail this cast and are left alone, as EditOf is not used here.
  if (auto* qt = qobject_cast<QLineEdit*>(QtWidget(edit))) {
    qt->setReadOnly(readOnly);
    ShowReadOnly(qt, readOnly);
  }
}

Selection SelectionOf(const Widget* edit) {
  const QLineEdit* qt = EditOf(edit);
  if (!qt) {
    return {};
  }
  // Positions are in UTF-16 units. With "el" selected in "hello" the result is 1 and 3; with
  // nothing selected both ends are the cursor's position.
  const int start = qt->hasSelectedText() ? qt->selectionStart() : qt->cursorPosition();
  const int end = qt->hasSelectedText() ? qt->selectionEnd() : start;
  return {start, end};
}

void Select(Widget* edit, Selection selection) {
  if (QLineEdit* qt = EditOf(edit)) {
    // Qt takes a length, and a negative one selects backwards: from 3 to 1 gives -2 and leaves the
    // cursor at 1. A start outside the text changes nothing.
    qt->setSelection(selection.start, selection.end - selection.start);
  }
}

void AddItem(Widget* combo, const std::string& text) {
  if (auto* qt = qobject_cast<QComboBox*>(QtWidget(combo))) {
    // By default Qt makes the first item of an empty combo box the current one.
    qt->addItem(QString::fromStdString(text));
  }
}

void SetCurrentItem(Widget* combo, int index) {
  if (auto* qt = qobject_cast<QComboBox*>(QtWidget(combo))) {
    // An index without an item, such as -1, leaves nothing chosen.
    qt->setCurrentIndex(index);
  }
}

void SetMeter(Widget* bar, int position, int minimum, int maximum) {
  if (auto* qt = qobject_cast<QProgressBar*>(QtWidget(bar))) {
    // The range goes first, since the bar ignores a value outside its current range. The minimum
    // must not exceed the maximum, or the clamp is undefined; a position of 120 in 0 to 100 shows
    // as 100.
    qt->setRange(minimum, maximum);
    qt->setValue(std::clamp(position, minimum, maximum));
  }
}

}  // namespace widgets
