#pragma once
// What a window of a role is on Qt: how the window manager shows it and what screen readers know
// it as. A message box is an alert, which screen readers announce with its text as it shows. The
// help beside its owner is a notification: they announce a dialog or a window when it becomes
// active, which a window beside its owner never does, but they speak a notification as soon as it
// shows. On Wayland the compositor places a window of its own where it likes, over the readout,
// and gives it the keyboard, so a window beside its owner is a tooltip-typed popup there, which its
// owner places and which takes no keyboard.

#include <QWidget>

#include "platform/dialog_manager/widgets.h"

Qt::WindowFlags WindowTypeOf(widgets::WindowRole role);
// Before the window is first shown or named: its accessible role is fixed when first asked.
void GiveRole(QWidget* window, widgets::WindowRole role);
// A widget that screen readers speak, name and text, as soon as it shows.
void ShowAsNotification(QWidget* widget);
// Tells screen readers that the window of that role has just shown, where Qt does not.
void AnnounceShown(QWidget* window, widgets::WindowRole role);
