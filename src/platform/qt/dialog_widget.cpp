/*
 * Routes what Qt does with a dialog's keys, close box and painting through m_hWnd as messages, so
 * the routing decides what happens. Shortcuts and the close event lead to Send, and Tab asks the
 * DialogHandle for the next control.
 */
#include "platform/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>

#include "platform/core/messages.h"
#include "platform/qt/dialog_handle.h"
#include "platform/qt/system_menu.h"
#include "platform/qt/window_handle.h"

DialogWidget::DialogWidget(HWND hWnd, QWidget* parent) : QDialog(parent), m_hWnd(hWnd) {
  AddShortcut(QKeySequence(Qt::Key_F1), &DialogWidget::SendHelp);
  AddShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &DialogWidget::OpenSystemMenu);
  AddShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &DialogWidget::SendClose);
}

void DialogWidget::AddShortcut(const QKeySequence& keys, void (DialogWidget::*action)()) {
  auto* shortcut = new QShortcut(keys, this);
  connect(shortcut, &QShortcut::activated, this, action);
}

// QDialog::reject is not called, so Escape hides nothing by itself: the dialog stays until the
// handling of IDCANCEL ends it.
void DialogWidget::reject() {
  m_hWnd->Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // The window closes only if the close command's handling ends the dialog.
  event->ignore();
  SendClose();
}

// The window paints through its routing, which may draw the minimised window's icon itself.
void DialogWidget::paintEvent(QPaintEvent* /*event*/) {
  m_hWnd->Send(WM_PAINT, 0, 0);
}

void DialogWidget::PassDialogKeys(QWidget* field) {
  field->installEventFilter(this);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool dialogKey =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
    if (dialogKey && key->modifiers() == Qt::NoModifier) {
      // QDialog's own handling turns Escape into reject() and Enter into a click of the default
      // button; returning true keeps the press from the field.
      keyPressEvent(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool DialogWidget::focusNextPrevChild(bool next) {
  // The cast requires m_hWnd to be a DialogHandle. With no tab stop to go to, false tells Qt that
  // the focus did not move.
  QWidget* target = static_cast<DialogHandle*>(m_hWnd)->NextTabStop(focusWidget(), next);
  if (!target) {
    return false;
  }
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void DialogWidget::SendHelp() {
  m_hWnd->Send(WM_HELP, 0, 0);
}

void DialogWidget::OpenSystemMenu() {
  // Until SetSystemMenu has given a menu, Alt+Space does nothing.
  if (m_systemMenu) {
    m_systemMenu->PopupAtWindowCorner();
  }
}

void DialogWidget::SendClose() {
  m_hWnd->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}
