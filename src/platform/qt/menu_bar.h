#pragma once
// Builds a dialog's menu bar from its template; each entry sends its command to the window.

#include <QMenuBar>

#include "platform/core/menu_template.h"
#include "platform/core/types.h"

QMenuBar* BuildMenuBar(const MenuTemplate& menu, HWND hWnd, QWidget* parent);
