#pragma once
// The program's help: a window beside its owner that does not take the keyboard, with the text
// and a close button. One at a time: asking again brings it back.

#include <string>

#include "platform/dialog_manager/dialog_window.h"

void ShowHelpBeside(DialogWindow* owner, const std::string& title, const std::string& text);
// The help goes with its owner, and before the widget set ends.
void CloseHelpOf(const DialogWindow* owner);
void CloseHelp();
