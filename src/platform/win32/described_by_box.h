#pragma once
// Controls described by what a box of their dialog shows, following its text as the program or
// the user changes it: the Beat button by the tempo, which a screen reader then speaks while the
// user taps. The box tells its dialog of each change (EN_CHANGE), and so the backend hears it.

#include <span>

#include "platform/core/dialog_template.h"
#include "platform/win32/system_headers.h"

// Describes the controls of dialog that texts describe by a box, from the boxes' texts now.
void DescribeByBoxes(HWND dialog, std::span<const AccessibleText> texts);
// The text of box, a control of dialog, changed.
void FollowDescribingBox(HWND dialog, HWND box);
// dialog is going: its controls describe nothing more.
void ForgetDescribingBoxes(HWND dialog);
