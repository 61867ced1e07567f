/*
 * Steps a virtual clock from one expiry to the next, so that handlers run at their own tick. Each
 * instance puts back the queue it replaced, so nested ones must end in reverse order.
 */
#include "platform/core/virtual_time.h"

#include <algorithm>

VirtualTime::VirtualTime(Milliseconds start)
    : m_clock(start), m_queue(m_clock), m_pPreviousQueue(TimerQueue::MakeCurrent(&m_queue)) {}

VirtualTime::~VirtualTime() {
  TimerQueue::MakeCurrent(m_pPreviousQueue);
}

void VirtualTime::Advance(Milliseconds duration) {
  const Milliseconds end = Now() + duration;
  // Asked anew after each delivery, since a handler may set or kill timers that fall due before
  // end.
  while (const auto tick = NextDeliveryBy(end)) {
    DeliverAt(*tick);
  }
  m_clock.Set(end);
}

std::optional<Milliseconds> VirtualTime::NextDeliveryBy(Milliseconds end) const {
  const auto due = m_queue.NextDue();
  if (!due || *due > end) {
    return std::nullopt;
  }
  // A timer left late by Skip is delivered now, not in the past.
  return std::max(*due, Now());
}

void VirtualTime::DeliverAt(Milliseconds tick) {
  m_clock.Set(tick);
  m_queue.DeliverDue();
}
