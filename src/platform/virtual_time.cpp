#include "platform/virtual_time.h"

#include <algorithm>

VirtualTime::VirtualTime(Milliseconds start)
    : m_clock(start), m_queue(m_clock), m_pPreviousQueue(TimerQueue::MakeCurrent(&m_queue)) {}

VirtualTime::~VirtualTime() {
  TimerQueue::MakeCurrent(m_pPreviousQueue);
}

void VirtualTime::Advance(Milliseconds duration) {
  const Milliseconds end = Now() + duration;
  for (auto due = m_queue.NextDue(); due && *due <= end; due = m_queue.NextDue()) {
    // A timer left late by Skip is delivered now, not in the past.
    m_clock.Set(std::max(*due, Now()));
    m_queue.DeliverDue();
  }
  m_clock.Set(end);
}
