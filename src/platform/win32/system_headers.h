#pragma once
// The desktop platform's own headers, included by the Win32 backend and nowhere else: Unicode
// entry points, no min/max macros, the common controls.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on
