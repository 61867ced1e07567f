#pragma once
// The program's icon group, the ICO file drawn by tools/draw-icon.py.

#include "platform/core/resource_module.h"

extern const IconResource kMainIcon;
