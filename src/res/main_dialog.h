#pragma once
// The main window's dialog template and the initialisation list of its combo box.

#include "platform/core/dialog_template.h"
#include "platform/core/resource_module.h"

extern const DialogTemplate kMainDialog;
extern const DialogInitResource kMainDialogInit;
