#pragma once
// Virtual time for tests and scripted runs: while a VirtualTime lives, the tick count and every
// timer run on its clock, which moves only when Advance or Skip moves it.

#include <optional>

#include "platform/core/tick_clock.h"
#include "platform/core/timer_queue.h"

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
  // The tick at which Advance would deliver next on its way to end: the next expiry's own, or
  // now for one left late by Skip; nothing when none falls due by end.
  std::optional<Milliseconds> NextDeliveryBy(Milliseconds end) const;
  // Moves the clock to tick and delivers every timer due by then: one step of Advance.
  void DeliverAt(Milliseconds tick);
  // Moves the clock on without delivering anything, as a thread busy for that long would; the
  // timers that fell due meanwhile are late.
  void Skip(Milliseconds duration) { m_clock.Set(Now() + duration); }

 private:
  VirtualTickClock m_clock;
  TimerQueue m_queue;
  TimerQueue* m_pPreviousQueue;
};
