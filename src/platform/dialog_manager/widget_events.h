#pragma once
// The message boxes that the dialog manager shows and the widget set has not yet reported closed.

#include "platform/dialog_manager/widgets.h"

void OpenedMessageBox(const widgets::Widget* box);
void ClosedMessageBox(const widgets::Widget* box);
bool MessageBoxIsOpen(const widgets::Widget* box);
