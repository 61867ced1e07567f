#pragma once
// The main window's menu bar.

#include "platform/menu_template.h"

extern const MenuTemplate kMainMenu;
