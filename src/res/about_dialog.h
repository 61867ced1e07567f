#pragma once
// The About box's dialog template.

#include "platform/dialog_template.h"

extern const DialogTemplate kAboutDialog;
