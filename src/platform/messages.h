#pragma once
// Message codes and control states that the program sends or receives.

#include "platform/types.h"

inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_USER = 0x0400;

// Progress bar: set the position, passed as a signed 32-bit value in wParam.
inline constexpr UINT PBM_SETPOS = WM_USER + 2;

// Check states of a button.
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
