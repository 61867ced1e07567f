#include "platform/core/tick_count.h"

#include "platform/core/timer_queue.h"

TickCount GetTickCount() {
  // The low 32 bits of the clock that also drives the timers, so both always agree.
  return static_cast<TickCount>(TimerQueue::Current().Clock().Now());
}
