/*
 * Reads the steady clock in whole milliseconds, so changes to the system's date don't move it.
 */
#include "platform/tick_clock.h"

#include <chrono>

Milliseconds SteadyTickClock::Now() const {
  const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<Milliseconds>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}
