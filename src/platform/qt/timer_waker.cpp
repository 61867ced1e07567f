#include "platform/qt/timer_waker.h"

#include <algorithm>
#include <limits>

TimerWaker::TimerWaker(TimerQueue& queue) : m_queue(queue) {
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setSingleShot(true);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { m_queue.DeliverDue(); });
  m_queue.SetScheduleListener(this);
}

TimerWaker::~TimerWaker() {
  m_queue.SetScheduleListener(nullptr);
}

void TimerWaker::ScheduleChanged() {
  const auto due = m_queue.NextDue();
  if (!due) {
    m_timer.stop();
    return;
  }
  const Milliseconds now = m_queue.Clock().Now();
  const Milliseconds wait = *due > now ? *due - now : 0;
  // QTimer takes an int; a later wake-up simply finds nothing due and sleeps again.
  m_timer.start(static_cast<int>(std::min<Milliseconds>(wait, std::numeric_limits<int>::max())));
}
