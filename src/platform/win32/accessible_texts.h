#pragma once
// What a screen reader says of the system's controls where the platform's own rule (the nearest
// label before a control) would not tell: the names and descriptions of the templates, and the
// descriptions the program changes while it runs. Each control of a dialog answers a screen
// reader's request for its object (WM_GETOBJECT) with the system's own object for it, its role,
// value and states unchanged, but with these texts where it has them.

#include <span>
#include <string>

#include "platform/core/dialog_template.h"
#include "platform/win32/system_headers.h"

// Makes every control of dialog answer so, and gives each that texts name its name and
// description.
void ApplyAccessibleTexts(HWND dialog, std::span<const AccessibleText> texts);
// Describes control anew, its name left as it was, and announces the change, so that a screen
// reader speaks it at once (EVENT_OBJECT_DESCRIPTIONCHANGE).
void SetAccessibleDescription(HWND control, const std::string& description);
