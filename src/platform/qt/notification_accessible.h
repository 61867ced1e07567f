#pragma once
// A window that shows without taking the keyboard, known to screen readers as a notification.
// They announce a dialog or a window when it becomes active, which such a window never does, but
// they speak a notification, its name and its text, as soon as it shows.

class QWidget;

// Before the window is first shown or named: its accessible role is fixed when first asked.
void ShowAsNotification(QWidget* window);
