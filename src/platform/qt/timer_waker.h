#pragma once
// Wakes a timer queue at the precise moment its earliest timer falls due, with one absolute timer
// of the monotonic clock that the event loop watches. A Qt timer counts whole milliseconds from
// the moment it is started, which lands each expiry up to a millisecond late and lets the lateness
// wander from beat to beat; the coarse default adds a 5 % slack on top. The system itself takes
// a few hundred microseconds to wake a sleeping thread, so the waker sets its alarm that much
// early and waits out the rest awake.

#include <QSocketNotifier>
#include <memory>

#include "platform/timer_queue.h"

class TimerWaker : public TimerQueue::ScheduleListener {
 public:
  explicit TimerWaker(TimerQueue& queue);
  ~TimerWaker();
  TimerWaker(const TimerWaker&) = delete;
  TimerWaker& operator=(const TimerWaker&) = delete;

  void ScheduleChanged() override;

 private:
  void Woken();

  static constexpr Nanoseconds kWakeLead = std::chrono::microseconds(400);

  TimerQueue& m_queue;
  int m_timerFd;
  std::unique_ptr<QSocketNotifier> m_notifier;
};
