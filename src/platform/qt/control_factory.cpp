/*
 * Turns one control of a dialog template into a Qt widget wrapped in a handle. CreateControl picks
 * the maker by control class, and the maker reads the style bits that concern its class; focus
 * policy, geometry, enabled state and visibility are then applied alike to whatever came back.
 * Each widget is made as a child of the client widget, and the handle goes to the caller. Placing
 * must follow making, because it reads the size or size hint of the finished widget.
 */
#include "platform/qt/control_factory.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/qt/control_handles.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/drop_down_combo.h"
#include "platform/qt/group_box.h"
#include "platform/qt/icon_handle.h"
#include "platform/qt/radio_button.h"

namespace {

constexpr int kProgressRangeMax = 100;

std::unique_ptr<HWND__> CreateButton(const DialogItem& item, QWidget* client, HWND dialog) {
  const QString text = QString::fromUtf8(item.text);
  // The button type is a number in the masked bits, not a set of flags, so it is compared whole.
  // Types without a case of their own become push buttons.
  switch (item.style & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return std::make_unique<GroupBoxHandle>(new GroupBox(text, client), item.id, item.style,
                                              dialog);
    case BS_AUTORADIOBUTTON: {
      // Qt's exclusivity stays on, so that screen readers hear a radio button; the group is the
      // template's (ButtonHandle), and unchecking lifts Qt's exclusivity for the moment.
      auto* radio = new RadioButton(text, client);
      return std::make_unique<ButtonHandle>(radio, item.id, item.style, dialog);
    }
    default: {
      auto* button = new QPushButton(text, client);
      // In a QDialog an auto-default button takes over as the default while it has the focus, so
      // Enter presses that one; the button marked below is the default otherwise.
      button->setAutoDefault(true);
      button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
      return std::make_unique<ButtonHandle>(button, item.id, item.style, dialog);
    }
  }
}

std::unique_ptr<HWND__> CreateEdit(const DialogItem& item, QWidget* client, HWND dialog) {
  auto* edit = new QLineEdit(QString::fromUtf8(item.text), client);
  edit->setFrame((item.style & WS_BORDER) != 0);
  const bool readOnly = (item.style & ES_READONLY) != 0;
  edit->setReadOnly(readOnly);
  ShowReadOnly(edit, readOnly);
  return std::make_unique<EditHandle>(edit, item.id, item.style, dialog);
}

std::unique_ptr<HWND__> CreateCombo(const DialogItem& item, QWidget* client, HWND dialog,
                                    DialogWidget& dialogWidget) {
  auto* combo = new DropDownCombo(client);
  // An editable combo box has its keys typed into the inner line edit, so that is the widget
  // handed over, not the box.
  dialogWidget.PassDialogKeys(combo->lineEdit());
  return std::make_unique<ComboHandle>(combo, item.id, item.style, dialog);
}

std::unique_ptr<HWND__> CreateProgress(const DialogItem& item, QWidget* client, HWND dialog) {
  auto* bar = new QProgressBar(client);
  bar->setRange(0, kProgressRangeMax);
  bar->setValue(0);
  bar->setTextVisible(false);
  return std::make_unique<ProgressHandle>(bar, item.id, item.style, dialog);
}

// An icon control takes the icon's size, also when its icon does not read.
void ShowIcon(QLabel* label, backend::Bytes ico) {
  const QIcon icon = IconFromIco(ico);
  if (!icon.isNull()) {
    label->setPixmap(icon.pixmap(kIconSize, kIconSize));
  }
  // A fixed size also resizes the label at once, and Place later takes the control's size from it
  // instead of from the template.
  label->setFixedSize(kIconSize, kIconSize);
}

std::unique_ptr<HWND__> CreateWidget(const DialogItem& item, backend::Bytes icon, QWidget* client,
                                     HWND dialog, DialogWidget& dialogWidget) {
  switch (item.controlClass) {
    case ControlClass::kButton:
      return CreateButton(item, client, dialog);
    case ControlClass::kEdit:
      return CreateEdit(item, client, dialog);
    case ControlClass::kComboBox:
      return CreateCombo(item, client, dialog, dialogWidget);
    case ControlClass::kProgressBar:
      return CreateProgress(item, client, dialog);
    case ControlClass::kStatic:
      break;
  }
  // Reached by static controls alone, as each other class returned from the switch.
  auto* label = new QLabel(client);
  if ((item.style & SS_TYPEMASK) == SS_ICON) {
    ShowIcon(label, icon);
  } else {
    label->setText(QString::fromUtf8(item.text));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  return std::make_unique<StaticHandle>(label, item.id, item.style, dialog);
}

Qt::FocusPolicy FocusPolicyOf(const DialogItem& item) {
  const bool takesFocus =
      item.controlClass == ControlClass::kEdit || item.controlClass == ControlClass::kComboBox ||
      (item.controlClass == ControlClass::kButton && (item.style & BS_TYPEMASK) != BS_GROUPBOX);
  if (!takesFocus) {
    return Qt::NoFocus;
  }
  // Without WS_TABSTOP the control is skipped by the Tab key but still takes the focus from a
  // click.
  return (item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

void Place(QWidget* widget, const DialogItem& item, const DialogUnits& units) {
  // The template's rectangle is in dialog units and is converted first; the cases below then
  // correct it in pixels. A label converted to 40 wide whose text needs 52 becomes 52, and a combo
  // box converted to 100 tall with a hint of 24 becomes 24.
  QRect rect = units.ToPixels(item.x, item.y, item.cx, item.cy);
  // The class is tested along with the type, because the same low bits mean something else in the
  // style of a button or an edit.
  if ((item.style & SS_TYPEMASK) == SS_ICON && item.controlClass == ControlClass::kStatic) {
    rect.setSize(widget->size());
  } else if (item.controlClass == ControlClass::kStatic) {
    // A label is never narrower than its text: a font wider than the one the layout was drawn
    // in must not cut it.
    rect.setWidth(std::max(rect.width(), widget->sizeHint().width()));
  } else if (item.controlClass == ControlClass::kComboBox) {
    // The template's height includes the dropped list; the closed box keeps its own height.
    rect.setHeight(widget->sizeHint().height());
  }
  widget->setGeometry(rect);
}

}  // namespace

// Paints a read-only field in the window's background colour. Both colours come from the
// application's palette, not the field's own, so switching back to editable restores the normal
// background however often it is toggled.
void ShowReadOnly(QWidget* edit, bool readOnly) {
  const QPalette standard = QApplication::palette();
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, standard.color(readOnly ? QPalette::Window : QPalette::Base));
  edit->setPalette(palette);
}

std::unique_ptr<HWND__> CreateControl(const DialogItem& item, backend::Bytes icon, QWidget* client,
                                      HWND dialog, DialogWidget& dialogWidget,
                                      const DialogUnits& units) {
  std::unique_ptr<HWND__> control = CreateWidget(item, icon, client, dialog, dialogWidget);
  QWidget* widget = control->Widget();
  widget->setFocusPolicy(FocusPolicyOf(item));
  Place(widget, item, units);
  widget->setEnabled((item.style & WS_DISABLED) == 0);
  // Hiding has to be explicit: a child widget that was never hidden appears together with its
  // parent. A visible control is left alone and shows when its window does.
  if ((item.style & WS_VISIBLE) == 0) {
    widget->hide();
  }
  return control;
}
