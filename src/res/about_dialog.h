#pragma once
// The About box's dialog template.

#include "platform/core/dialog_template.h"

extern const DialogTemplate kAboutDialog;
