#pragma once
// Ids of the main window's timers and of the controls that the tempo core sets directly.

#include "platform/core/types.h"

inline constexpr UINT_PTR ID_TIMER_BEAT = 1;
inline constexpr UINT_PTR ID_TIMER_CLOCK = 2;

// The reliability meter, a progress bar with the default range 0 to 100.
inline constexpr int IDC_RELIABILITY = 1012;

// The four beat lamps are consecutive radio buttons, beat 1 first.
inline constexpr int IDC_LAMP1 = 1014;
inline constexpr int kLampCount = 4;
