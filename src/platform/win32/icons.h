#pragma once
// Icons made from the bytes of an ICO file, kept to the end of the program: the image of the
// system's icon size, and beside it the image of the small icon size, which a window's small icon
// (its caption and taskbar button) takes in place of a scaled-down large one.

#include "platform/backend.h"
#include "platform/win32/system_headers.h"

// nullptr when the bytes do not read.
HICON IconFromIco(backend::Bytes ico);
// The small image made with icon from the same file; icon itself for any other icon.
HICON SmallIconFor(HICON icon);
