/*
 * Keeps the timers in an unsorted list and scans it for the earliest. Set and Kill change the list
 * and tell the listener; the owner then reads NextDue or NextWake and calls DeliverDue when that
 * time has come. DeliverDue moves each due timer along its grid first and fires it from a copy, so
 * handlers are free to change the list. Nothing here locks, neither the list nor the pointer to
 * the current queue.
 */
#include "platform/core/timer_queue.h"

#include <algorithm>
#include <utility>

#include "platform/core/messages.h"

namespace {

TimerQueue& ProductionQueue() {
  // The queue keeps a reference to the clock, so the clock is constructed first and destroyed
  // last.
  static const SteadyTickClock clock;
  static TimerQueue queue(clock);
  return queue;
}

TimerQueue* g_pCurrentQueue = nullptr;

}  // namespace

TimerQueue& TimerQueue::Current() {
  return g_pCurrentQueue ? *g_pCurrentQueue : ProductionQueue();
}

TimerQueue* TimerQueue::MakeCurrent(TimerQueue* queue) {
  return std::exchange(g_pCurrentQueue, queue);
}

UINT TimerQueue::EffectivePeriod(UINT elapse) {
  return std::clamp(elapse, kMinimumPeriod, kMaximumPeriod);
}

UINT_PTR TimerQueue::Set(TimerTarget& window, UINT_PTR id, UINT elapse, TIMERPROC callback) {
  // The period counts from the call, not from the work of replacing a running timer.
  const Nanoseconds precise = m_clock.Precise();
  // Kill tells the listener too, so replacing a timer reports twice, the first time with the timer
  // absent from the list.
  Kill(window, id);
  const UINT period = EffectivePeriod(elapse);
  const Milliseconds now = WholeMilliseconds(precise);
  // Set at 1000.3 ms with a period of 500, a timer gets due 1500 and phase 0.3 ms.
  const Nanoseconds phase = precise - std::chrono::milliseconds(now);
  m_timers.push_back({&window, id, elapse, period, callback, now + period, phase, m_nextOrder++});
  NotifyScheduleChanged();
  return id;
}

BOOL TimerQueue::Kill(const TimerTarget& window, UINT_PTR id) {
  const bool killed = std::erase_if(m_timers, [&](const Timer& timer) {
                        return timer.window == &window && timer.id == id;
                      }) > 0;
  NotifyScheduleChanged();
  return killed;
}

void TimerQueue::KillAll(const TimerTarget& window) {
  std::erase_if(m_timers, [&](const Timer& timer) { return timer.window == &window; });
  NotifyScheduleChanged();
}

const TimerQueue::Timer* TimerQueue::Find(const TimerTarget& window, UINT_PTR id) const {
  const auto found = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& timer) {
    return timer.window == &window && timer.id == id;
  });
  // The pointer leads into the vector, so it holds only until the next Set or Kill.
  return found == m_timers.end() ? nullptr : &*found;
}

std::optional<Milliseconds> TimerQueue::NextDue() const {
  if (m_timers.empty()) {
    return std::nullopt;
  }
  return std::min_element(m_timers.begin(), m_timers.end(),
                          [](const Timer& a, const Timer& b) { return a.due < b.due; })
      ->due;
}

std::optional<Nanoseconds> TimerQueue::NextWake() const {
  std::optional<Nanoseconds> earliest;
  for (const Timer& timer : m_timers) {
    // The phase decides between timers due in the same tick, which NextDue cannot tell apart.
    const Nanoseconds wake = std::chrono::milliseconds(timer.due) + timer.phase;
    earliest = earliest ? std::min(*earliest, wake) : wake;
  }
  return earliest;
}

void TimerQueue::DeliverDue() {
  // Read once, so that slow handlers cannot keep the loop running: each timer fired moves past
  // this time, and one set by a handler is due at least 10 ms after it.
  const Milliseconds now = m_clock.Now();
  // Searched anew each round, because a handler may have added or erased timers and so moved the
  // elements.
  while (Timer* timer = EarliestDueBy(now)) {
    // Move the timer on before its handler runs, which may kill or replace it.
    const Timer fired = *timer;
    timer->due = NextGridPointAfter(*timer, now);
    Fire(fired);
  }
  NotifyScheduleChanged();
}

TimerQueue::Timer* TimerQueue::EarliestDueBy(Milliseconds now) {
  Timer* earliest = nullptr;
  for (Timer& timer : m_timers) {
    const bool earlier = !earliest || timer.due < earliest->due ||
                         (timer.due == earliest->due && timer.order < earliest->order);
    if (timer.due <= now && earlier) {
      earliest = &timer;
    }
  }
  return earliest;
}

Milliseconds TimerQueue::NextGridPointAfter(const Timer& timer, Milliseconds now) {
  // Needs timer.due <= now, since the unsigned difference would wrap otherwise. With due 1100,
  // period 100 and now 1550, 450 / 100 + 1 = 5 periods lead to 1600; with due equal to now it is
  // one period.
  const Milliseconds periodsPassed = (now - timer.due) / timer.period + 1;
  return timer.due + periodsPassed * timer.period;
}

void TimerQueue::Fire(const Timer& timer) const {
  if (timer.callback) {
    // The callback gets the time of delivery, read afresh, not the tick the timer was due.
    timer.callback(timer.window->TimerWindow(), WM_TIMER, timer.id,
                   static_cast<TickCount>(m_clock.Now()));
  } else {
    timer.window->TimerMessage(timer.id);
  }
}

void TimerQueue::NotifyScheduleChanged() const {
  if (m_pListener) {
    m_pListener->ScheduleChanged();
  }
}
