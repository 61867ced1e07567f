#pragma once
// The six values that the main window shows, in the order in which they are exchanged with its
// boxes. The tap measurer writes them; the window can read all six back from its boxes.

#include <cstdint>

struct TempoReadout {
  std::int32_t nInterval = 0;         // ms, derived from nTempo
  std::int32_t nLastData = 0;         // s from the first press to the latest
  std::int32_t nBeats = 0;            // measured presses, the first press not counted
  std::int32_t nAverageInterval = 0;  // ms, mean of the measurement's intervals
  std::int32_t nTempo = 0;            // BPM
  std::int32_t nTime = 0;             // s since the first press

  bool operator==(const TempoReadout&) const = default;
};
