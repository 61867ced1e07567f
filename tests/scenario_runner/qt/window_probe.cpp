// The window probe's Qt half: the modal box on top, the message boxes, menus and focus as the
// toolkit draws them, and Qt's event loop.

#include "window_probe.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>

#include "platform/backend.h"
#include "qt_dialogs.h"
#include "qt_message_box.h"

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
  QWidget* top = QApplication::activeModalWidget();
  HWND modal = top && !IsMessageBox(top) ? DialogOf(top) : nullptr;
  return modal != MainWindow() ? modal : nullptr;
}

std::string FocusOutsideControls() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? std::string("a ") + focus->metaObject()->className() : "nothing";
}

namespace {

std::string IconName(widgets::BoxIcon icon) {
  switch (icon) {
    case widgets::BoxIcon::kError:
      return "error";
    case widgets::BoxIcon::kExclamation:
      return "exclamation";
    case widgets::BoxIcon::kNone:
      break;
  }
  return "no icon";
}

}  // namespace

std::optional<MessageBoxSeen> OpenMessageBox() {
  const std::optional<QtMessageBox> box = MessageBoxOpenNow();
  if (!box) {
    return std::nullopt;
  }
  return MessageBoxSeen{box->text, box->caption, IconName(box->icon)};
}

void PressMessageBoxOk() {
  if (const std::optional<QtMessageBox> box = MessageBoxOpenNow(); box && box->ok) {
    box->ok->click();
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

QWidget* ModalBoxOnTop() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != MainWindowWidget() ? modal : nullptr;
}

}  // namespace

bool ModalBoxIsOpen() {
  return ModalBoxOnTop() != nullptr;
}

void CloseModalBox() {
  // A dialog of the program, a message box among them, runs in the platform's own modal loop,
  // which only its end stops.
  QWidget* top = ModalBoxOnTop();
  if (HWND dialog = DialogOf(top)) {
    backend::EndModal(dialog, 0);
  } else if (auto* box = qobject_cast<QDialog*>(top)) {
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
