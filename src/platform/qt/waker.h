#pragma once
// The monotonic alarm that the event loop watches: at the moment set, it tells the widget set's
// sink to wake, from the thread that runs the event loop.

#include <QSocketNotifier>
#include <chrono>
#include <optional>

#include "platform/linux/precise_alarm.h"

class Waker {
 public:
  Waker();

  void Set(std::optional<std::chrono::nanoseconds> moment) { m_alarm.Set(moment); }

 private:
  PreciseAlarm m_alarm;
  QSocketNotifier m_notifier;
};
