#pragma once
// Wakes a timer queue when its earliest timer falls due, with one precise Qt timer: the coarse
// default would round each expiry to a 5 % slack and make the beat drift.

#include <QTimer>

#include "platform/timer_queue.h"

class TimerWaker : public TimerQueue::ScheduleListener {
 public:
  explicit TimerWaker(TimerQueue& queue);
  ~TimerWaker();
  TimerWaker(const TimerWaker&) = delete;
  TimerWaker& operator=(const TimerWaker&) = delete;

  void ScheduleChanged() override;

 private:
  TimerQueue& m_queue;
  QTimer m_timer;
};
