#pragma once
// The length of one beat at a tempo, shared by the displayed interval and the beat lamps' period.

#include <cstdint>

// (60.0 / tempo) × 1000.0 in ms, converted to 32 bits; a tempo of 0 gives 0.
std::int32_t BeatIntervalMs(std::int32_t tempo);
