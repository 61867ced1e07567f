#pragma once
// The main window's dialog template and the initialisation list of its combo box.

#include "platform/dialog_template.h"
#include "platform/resource_module.h"

extern const DialogTemplate kMainDialog;
extern const DialogInitResource kMainDialogInit;
