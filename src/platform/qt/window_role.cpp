/*
 * Turns a window's role into Qt window flags and into what screen readers are told. The accessible
 * role travels as a widget property, which a factory reads when Qt first asks for the widget's
 * interface, so it has to be set before then.
 */
#include "platform/qt/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>

namespace {

constexpr char kRoleProperty[] = "kadenzoAccessibleRole";

QAccessibleInterface* CreateForRole(const QString& /*key*/, QObject* object) {
  const QVariant role = object->property(kRoleProperty);
  if (!object->isWidgetType() || !role.isValid()) {
    // Null passes the object on to Qt's other factories, so widgets without the property keep
    // their usual interface.
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               static_cast<QAccessible::Role>(role.toInt()));
}

void GiveAccessibleRole(QWidget* widget, QAccessible::Role role) {
  // The initialiser runs on the first call only, so the factory is installed once however many
  // widgets get a role.
  static const bool installed = [] {
    QAccessible::installFactory(CreateForRole);
    return true;
  }();
  static_cast<void>(installed);
  widget->setProperty(kRoleProperty, static_cast<int>(role));
}

bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

Qt::WindowFlags WindowTypeOf(widgets::WindowRole role) {
  if (role != widgets::WindowRole::kBeside) {
    return Qt::Dialog;
  }
  return OnWayland() ? Qt::ToolTip : Qt::Window;
}

void ShowAsNotification(QWidget* widget) {
  GiveAccessibleRole(widget, QAccessible::Notification);
}

void GiveRole(QWidget* window, widgets::WindowRole role) {
  switch (role) {
    case widgets::WindowRole::kAlert:
      GiveAccessibleRole(window, QAccessible::AlertMessage);
      break;
    case widgets::WindowRole::kBeside:
      ShowAsNotification(window);
      // Showing the window leaves the keyboard with the owner.
      window->setAttribute(Qt::WA_ShowWithoutActivating);
      break;
    // No property is set, so Qt's own interface for the dialog stands.
    case widgets::WindowRole::kDialog:
      break;
  }
}

void AnnounceShown(QWidget* window, widgets::WindowRole role) {
  if (role == widgets::WindowRole::kAlert) {
    QAccessibleEvent alert(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  } else if (window->windowType() == Qt::ToolTip) {
    // Qt tells screen readers of no tooltip-typed window that shows.
    QAccessibleEvent shown(window, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}
