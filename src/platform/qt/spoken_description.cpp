#include "platform/qt/spoken_description.h"

#include <QWidget>

#include "platform/qt/window_role.h"

namespace {

constexpr char kNotificationName[] = "kadenzoSpokenDescription";

// The window's notification, made the first time: it draws nothing and takes no input.
QWidget* NotificationOf(QWidget* window) {
  if (auto* notification =
          window->findChild<QWidget*>(kNotificationName, Qt::FindDirectChildrenOnly)) {
    return notification;
  }
  auto* notification = new QWidget(window);
  notification->setObjectName(kNotificationName);
  notification->setAttribute(Qt::WA_TransparentForMouseEvents);
  notification->setGeometry(0, 0, 0, 0);
  ShowAsNotification(notification);
  return notification;
}

}  // namespace

void SpeakChangedDescription(QWidget* control) {
  QWidget* notification = NotificationOf(control->window());
  // A notification is spoken when it shows.
  notification->hide();
  notification->setAccessibleName(control->accessibleDescription());
  notification->show();
}
