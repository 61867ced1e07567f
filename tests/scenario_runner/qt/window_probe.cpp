#include "window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "platform/qt/dialog_widget.h"
#include "qt_dialogs.h"

DialogHandle* MainWindow() {
  CWnd* main = AfxGetMainWnd();
  return main ? dynamic_cast<DialogHandle*>(main->m_hWnd) : nullptr;
}

const TimerQueue::Timer* MainWindowTimer(UINT_PTR id) {
  CWnd* main = AfxGetMainWnd();
  return main ? TimerQueue::Current().Find(*main, id) : nullptr;
}

bool MainWindowIsOpen() {
  const CWnd* main = AfxGetMainWnd();
  return main && IsWindowVisible(main->GetSafeHwnd());
}

DialogHandle* TopDialog() {
  if (auto* modal = dynamic_cast<DialogWidget*>(QApplication::activeModalWidget())) {
    return static_cast<DialogHandle*>(modal->Handle());
  }
  return MainWindow();
}

HWND FindControl(int id, std::string& error) {
  DialogHandle* top = TopDialog();
  DialogHandle* main = MainWindow();
  if (!top) {
    error = "the window is closed";
    return nullptr;
  }
  HWND control = top->Child(id);
  if (!control && main) {
    control = main->Child(id);
  }
  if (!control) {
    error = "no window has a control " + std::to_string(id);
  }
  return control;
}

std::optional<int> FocusedControl() {
  HWND focus = GetFocus();
  // A dialog that has the focus itself has it on none of its controls.
  if (!focus || !GetParent(focus)) {
    return std::nullopt;
  }
  return GetDlgCtrlID(focus);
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
  DialogHandle* main = MainWindow();
  return modal && (!main || modal != &main->Dialog()) ? qobject_cast<QDialog*>(modal) : nullptr;
}

}  // namespace

bool ModalBoxIsOpen() {
  return ModalBoxOnTop() != nullptr;
}

void CloseModalBox() {
  if (QDialog* box = ModalBoxOnTop()) {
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
  DialogHandle* main = MainWindow();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<DialogWidget*>(widget);
    if (dialog && dialog->isVisible() && (!main || dialog != &main->Dialog()) &&
        dialog->Handle()->Id() == templateId) {
      return true;
    }
  }
  return false;
}
