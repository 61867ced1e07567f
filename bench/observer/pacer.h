#pragma once
// Runs an action at absolute moments of the monotonic clock, start + k × interval, on a thread of
// its own that sleeps until each one (never counting from the previous wake-up, so lateness never
// adds up).

#include <cstdint>
#include <functional>
#include <thread>

class Pacer {
 public:
  // action(k) runs for k = 0 .. count - 1.
  Pacer(std::int64_t startNs, std::int64_t intervalNs, int count, std::function<void(int)> action);
  ~Pacer();
  Pacer(const Pacer&) = delete;
  Pacer& operator=(const Pacer&) = delete;

 private:
  std::thread m_thread;
};

void SleepUntil(std::int64_t monotonicNs);
