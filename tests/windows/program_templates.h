#pragma once
// The program's dialog and menu templates, for tests that include the system's headers, which
// cannot stand beside the program's own resource headers.

#include "platform/core/dialog_template.h"
#include "platform/core/menu_template.h"

const DialogTemplate& MainDialogTemplate();
const DialogTemplate& AboutDialogTemplate();
const MenuTemplate& MainMenuTemplate();
