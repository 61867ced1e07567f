#pragma once
// The message box open now on Qt, as a user reads it: the dialog manager's own window that
// screen readers know as an alert, with its icon, its text and its OK button.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <optional>
#include <string>

#include "platform/dialog_manager/widgets.h"
#include "platform/qt/icons.h"

struct QtMessageBox {
  std::string text;
  std::string caption;
  widgets::BoxIcon icon = widgets::BoxIcon::kNone;
  QAbstractButton* ok = nullptr;
};

inline bool IsMessageBox(QWidget* window) {
  const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
  return accessible && accessible->role() == QAccessible::AlertMessage;
}

inline std::optional<QtMessageBox> MessageBoxOpenNow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !IsMessageBox(window)) {
      continue;
    }
    QtMessageBox box{{}, window->windowTitle().toStdString()};
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      const QVariant icon = label->property(kBoxIconProperty);
      if (icon.isValid()) {
        box.icon = static_cast<widgets::BoxIcon>(icon.toInt());
      } else if (!label->text().isEmpty()) {
        // The text as written: the box shows it broken into lines.
        box.text = label->accessibleName().toStdString();
      }
    }
    box.ok = window->findChild<QAbstractButton*>();
    return box;
  }
  return std::nullopt;
}
