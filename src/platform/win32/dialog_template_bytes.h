#pragma once
// A dialog template of the program as the system's in-memory extended template (DLGTEMPLATEEX),
// for CreateDialogIndirectParam. The dialog is made hidden: it shows when it runs. Icon items get
// no text; the backend gives them their icon once they exist.

#include <vector>

#include "platform/core/dialog_template.h"
#include "platform/win32/system_headers.h"

// The typeface that the system maps to its dialog font for the user's language, and its size.
inline constexpr wchar_t kDialogTypeface[] = L"MS Shell Dlg";
inline constexpr WORD kDialogPointSize = 9;

// The template's words, on memory aligned as the system needs it.
std::vector<DWORD> DialogTemplateBytes(const DialogTemplate& dialogTemplate);
