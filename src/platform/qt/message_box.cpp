// The message box of the widget set on Qt: Qt's own, shown at once and modal over every window.

#include <QMessageBox>
#include <cstdio>

#include "platform/qt/qt_widget.h"

namespace {

QMessageBox::Icon IconOf(widgets::BoxIcon icon) {
  switch (icon) {
    case widgets::BoxIcon::kError:
      return QMessageBox::Critical;
    case widgets::BoxIcon::kExclamation:
      return QMessageBox::Warning;
    case widgets::BoxIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

namespace widgets {

// Told on the standard error, as a program of the desktop tells what stops it from starting: a
// window of its own may be just what cannot be made.
void ReportFailure(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

Widget* CreateMessageBox(Widget* owner, const std::string& text, const std::string& caption,
                         BoxIcon icon) {
  auto* box = new QMessageBox(IconOf(icon), QString::fromStdString(caption),
                              QString::fromStdString(text), QMessageBox::Ok, QtWidget(owner));
  auto* record = new Widget(box);
  QObject::connect(box, &QDialog::finished, box, [box, record] {
    // The owner gets the keyboard back, or its keys would be dead.
    if (QWidget* window = box->parentWidget()) {
      window->activateWindow();
    }
    dialog_manager::MessageBoxClosed(record);
  });
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  // Without a window manager nothing activates a window, so the box asks for it itself.
  box->activateWindow();
  return record;
}

}  // namespace widgets
