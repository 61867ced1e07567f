/*
 * Calls the action from a single thread, one call after another, and makes the destructor wait for
 * the last.
 */
#include "pacer.h"

#include <cerrno>

#include <time.h>

Pacer::Pacer(std::int64_t startNs, std::int64_t intervalNs, int count,
             std::function<void(int)> action)
    : m_thread([=, action = std::move(action)] {
        for (int k = 0; k < count; ++k) {
          SleepUntil(startNs + k * intervalNs);
          action(k);
        }
      }) {}

Pacer::~Pacer() {
  m_thread.join();
}

void SleepUntil(std::int64_t monotonicNs) {
  const timespec until{static_cast<time_t>(monotonicNs / 1'000'000'000),
                       static_cast<long>(monotonicNs % 1'000'000'000)};
  // The deadline is absolute, so a sleep cut short by a signal restarts with the same arguments.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}
