#pragma once
// The main window's menu bar.

#include "platform/core/menu_template.h"

extern const MenuTemplate kMainMenu;
