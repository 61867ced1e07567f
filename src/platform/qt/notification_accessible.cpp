/*
 * Marks a window with a property, by which an accessibility factory knows to give it the
 * notification role.
 */
#include "platform/qt/notification_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kNotificationProperty[] = "kadenzoNotification";

QAccessibleInterface* CreateForNotification(const QString& /*key*/, QObject* object) {
  // Null leaves the object to Qt's other factories.
  if (!object->isWidgetType() || !object->property(kNotificationProperty).toBool()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void ShowAsNotification(QWidget* window) {
  // Runs once, however many windows are marked.
  static const bool installed = [] {
    QAccessible::installFactory(CreateForNotification);
    return true;
  }();
  static_cast<void>(installed);
  window->setProperty(kNotificationProperty, true);
}
