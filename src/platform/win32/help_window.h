#pragma once
// The program's help in a window of its own beside its owner. It shows without being activated,
// so the keyboard stays where the user is tapping; one at a time, asking again brings it back.

#include <string>

#include "platform/win32/system_headers.h"

void ShowHelpWindow(HWND owner, const std::string& title, const std::string& text,
                    const std::string& closeText);
