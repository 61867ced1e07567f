#pragma once
// Icons of the program's resources and their drawing.

#include "platform/core/types.h"

// The icon group id of the program's own resources; loaded once and shared for the rest of the
// run, never released. nullptr when there is no such icon.
HICON LoadIcon(UINT nIDResource);

// The size the platform draws icons at, SM_CXICON and SM_CYICON.
int GetSystemMetrics(int nIndex);

// Draws the icon with its top-left corner at x, y of the painting.
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);
