/*
 * Reads the steady clock in nanoseconds and derives the millisecond count from that reading, so
 * both resolutions share one time base.
 */
#include "platform/core/tick_clock.h"

Milliseconds SteadyTickClock::Now() const {
  return WholeMilliseconds(Precise());
}

Nanoseconds SteadyTickClock::Precise() const {
  return std::chrono::duration_cast<Nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

Milliseconds WholeMilliseconds(Nanoseconds precise) {
  return static_cast<Milliseconds>(std::chrono::floor<std::chrono::milliseconds>(precise).count());
}
