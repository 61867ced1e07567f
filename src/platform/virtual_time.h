#pragma once
// Virtual time for tests and scripted runs: while a VirtualTime lives, the tick count and every
// timer run on its clock, which moves only when Advance or Skip moves it.

#include "platform/tick_clock.h"
#include "platform/timer_queue.h"

class VirtualTime {
 public:
  explicit VirtualTime(Milliseconds start = 0);
  ~VirtualTime();
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;

  Milliseconds Now() const { return m_clock.Now(); }
  TimerQueue& Queue() { return m_queue; }

  // Moves the clock on by duration, stopping at each expiry's own tick to deliver it.
  void Advance(Milliseconds duration);
  // Moves the clock on without delivering anything, as a thread busy for that long would; the
  // timers that fell due meanwhile are late.
  void Skip(Milliseconds duration) { m_clock.Set(Now() + duration); }

 private:
  VirtualTickClock m_clock;
  TimerQueue m_queue;
  TimerQueue* m_pPreviousQueue;
};
