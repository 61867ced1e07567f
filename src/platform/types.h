#pragma once
// The basic types of the window platform, with the widths the program's arithmetic relies on.

#include <cstdint>

class CWnd;

using BOOL = bool;  // one byte; the program's flags are TRUE or FALSE, nothing else
inline constexpr BOOL TRUE = true;
inline constexpr BOOL FALSE = false;

using UINT = std::uint32_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Milliseconds since the system started, wrapping after 2^32 ms.
using TickCount = std::uint32_t;

// A window as the platform's callbacks name it.
using HWND = CWnd*;

// A timer's callback: window, message, timer id and the tick count of the expiry.
using TIMERPROC = void (*)(HWND hWnd, UINT message, UINT_PTR idEvent, TickCount time);
