#pragma once
// A modal box with an OK button over owner (or over nothing): its text beside the platform's icon.
// While it is open its owner takes no input, and the timers go on.

#include <string>

#include "platform/dialog_manager/dialog_window.h"

void RunMessageBox(DialogWindow* owner, const std::string& text, const std::string& caption,
                   widgets::BoxIcon icon);
