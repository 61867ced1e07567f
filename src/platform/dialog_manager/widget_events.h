#pragma once
// What the user did in the widget set's widgets, turned into what the desktop platform's dialog
// manager does with it: a control's notification, a dialog's key, a menu's command, a close.

#include "platform/dialog_manager/widgets.h"

widgets::Sink& WidgetEvents();

// The message boxes shown now and not yet closed.
void OpenedMessageBox(const widgets::Widget* box);
void ClosedMessageBox(const widgets::Widget* box);
bool MessageBoxIsOpen(const widgets::Widget* box);
