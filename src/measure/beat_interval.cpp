/*
 * Computes one beat's length in milliseconds, cut toward zero: tempo 128 gives 468.75, so 468.
 */
#include "measure/beat_interval.h"

#include "measure/number_conversion.h"

std::int32_t BeatIntervalMs(std::int32_t tempo) {
  constexpr double kSecondsPerMinute = 60.0;
  constexpr double kMsPerSecond = 1000.0;
  return ToInt32(Quotient(kSecondsPerMinute, static_cast<double>(tempo)) * kMsPerSecond);
}
