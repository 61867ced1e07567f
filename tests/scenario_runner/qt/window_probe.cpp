// The window probe's Qt half: the modal box on top, the message boxes, menus and focus as the
// toolkit draws them, and Qt's event loop.

#include "window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "platform/backend.h"
#include "qt_dialogs.h"

QWidget* MainWindowWidget() {
  return QtWidgetOf(MainWindow());
}

namespace {

// The dialog of the program that widget is, if it is one.
HWND DialogOf(const QWidget* widget) {
  HWND window = WindowOfQtWidget(widget);
  return window && !backend::Parent(window) && QtWidgetOf(window) == widget ? window : nullptr;
}

}  // namespace

HWND ProgramDialogOnTop() {
  HWND modal = DialogOf(QApplication::activeModalWidget());
  return modal != MainWindow() ? modal : nullptr;
}

std::string FocusOutsideControls() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? std::string("a ") + focus->metaObject()->className() : "nothing";
}

namespace {

QMessageBox* MessageBoxOpenNow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

std::string IconName(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Critical:
      return "error";
    case QMessageBox::Warning:
      return "exclamation";
    case QMessageBox::Information:
      return "information";
    case QMessageBox::Question:
      return "question";
    case QMessageBox::NoIcon:
      break;
  }
  return "no icon";
}

}  // namespace

std::optional<MessageBoxSeen> OpenMessageBox() {
  const QMessageBox* box = MessageBoxOpenNow();
  if (!box) {
    return std::nullopt;
  }
  return MessageBoxSeen{box->text().toStdString(), box->windowTitle().toStdString(),
                        IconName(box->icon())};
}

void PressMessageBoxOk() {
  if (QMessageBox* box = MessageBoxOpenNow()) {
    box->button(QMessageBox::Ok)->click();
  }
}

std::optional<std::string> OpenMenuEntries() {
  const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) {
    return std::nullopt;
  }
  std::string entries;
  for (const QAction* action : menu->actions()) {
    const std::string text = action->text().section(QLatin1Char('\t'), 0, 0).toStdString();
    const std::string entry =
        action->isSeparator() ? "-" : (action->isEnabled() ? text : "[" + text + "]");
    entries += (entries.empty() ? "" : " | ") + entry;
  }
  return entries;
}

namespace {

QDialog* ModalBoxOnTop() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* main = MainWindowWidget();
  return modal && modal != main ? qobject_cast<QDialog*>(modal) : nullptr;
}

}  // namespace

bool ModalBoxIsOpen() {
  return ModalBoxOnTop() != nullptr;
}

void CloseModalBox() {
  // A dialog of the program runs in the platform's own modal loop, which only its end stops.
  if (HWND dialog = ProgramDialogOnTop()) {
    backend::EndModal(dialog, 0);
  } else if (QDialog* box = ModalBoxOnTop()) {
    box->done(0);
  }
}

void PostToEventLoop(std::function<void()> step) {
  QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
}

void ProcessEvents() {
  QCoreApplication::processEvents();
}

bool DialogIsOpen(int templateId) {
  HWND main = MainWindow();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    HWND dialog = DialogOf(widget);
    if (dialog && dialog != main && widget->isVisible() &&
        backend::ControlId(dialog) == templateId) {
      return true;
    }
  }
  return false;
}
