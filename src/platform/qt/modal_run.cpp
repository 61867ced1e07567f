#include "platform/qt/modal_run.h"

#include <QDialog>
#include <QPointer>

int RunModalOverOwner(QDialog& box) {
  // Modal from the moment it shows: the windows below take no input until it closes.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  // Without a window manager nothing activates a window, so the box asks for it itself, and on
  // closing gives it back; otherwise the owner would go on without the keyboard's focus, and
  // its shortcuts would be dead.
  box.activateWindow();
  const QPointer<QWidget> owner = box.parentWidget();
  const int result = box.exec();
  if (owner) {
    owner->activateWindow();
  }
  return result;
}
