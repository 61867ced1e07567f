#pragma once
// Millisecond clocks behind the tick count and the timers. Production reads the monotonic system
// clock; tests and the scenario runner use a virtual clock that only moves when they move it.

#include <chrono>
#include <cstdint>

// Milliseconds on a 64-bit count that never wraps; the 32-bit tick count is its low half.
using Milliseconds = std::uint64_t;
using Nanoseconds = std::chrono::nanoseconds;

class TickClock {
 public:
  virtual ~TickClock() = default;
  virtual Milliseconds Now() const = 0;
  // The same time at the clock's full resolution; Now() is it in whole milliseconds, rounded
  // down. A clock that counts whole milliseconds only has nothing more to tell.
  virtual Nanoseconds Precise() const { return std::chrono::milliseconds(Now()); }
};

// Milliseconds of the monotonic clock, which counts from system start on Linux.
class SteadyTickClock final : public TickClock {
 public:
  Milliseconds Now() const override;
  Nanoseconds Precise() const override;
};

// The whole milliseconds of a precise time, rounded down.
Milliseconds WholeMilliseconds(Nanoseconds precise);

class VirtualTickClock final : public TickClock {
 public:
  explicit VirtualTickClock(Milliseconds start) : m_now(start) {}
  Milliseconds Now() const override { return m_now; }
  void Set(Milliseconds now) { m_now = now; }

 private:
  Milliseconds m_now;
};
