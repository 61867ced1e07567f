#pragma once
// The basic types of the window platform, with the widths the program's arithmetic relies on.

#include <cstdint>

using BOOL = bool;  // one byte; the program's flags are TRUE or FALSE, nothing else
inline constexpr BOOL TRUE = true;
inline constexpr BOOL FALSE = false;

using UINT = std::uint32_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Milliseconds since the system started, wrapping after 2^32 ms.
using TickCount = std::uint32_t;

// Handles of the platform's windows, icons, menus and painting; what they point to is the
// platform's business.
using HWND = struct HWND__*;
using HICON = struct HICON__*;
using HCURSOR = HICON;
using HMENU = struct HMENU__*;
using HDC = struct HDC__*;

// A timer's callback: window, message, timer id and the tick count of the expiry.
using TIMERPROC = void (*)(HWND hWnd, UINT message, UINT_PTR idEvent, TickCount time);

constexpr WORD LOWORD(WPARAM value) {
  return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(WPARAM value) {
  return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
