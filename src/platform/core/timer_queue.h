#pragma once
// The thread's timers, keyed by window and id. A periodic timer falls due on the grid
// start + k × period, so it never drifts; an expiry that could not be delivered in time is
// delivered once, late, and the grid goes on. The queue does not wake itself: its owner calls
// DeliverDue once NextDue has come, from a precise timer in production or a virtual clock in tests.
// The grid is in whole ticks; on a clock finer than that, each expiry is also due as far into its
// tick as the timer was set into its own (NextWake), so that the grid starts at the very moment of
// the SetTimer call.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/tick_clock.h"
#include "platform/core/types.h"

// What a timer belongs to: the window a callback is given, and what takes an expiry that has no
// callback (a window's WM_TIMER).
class TimerTarget {
 public:
  virtual HWND TimerWindow() const = 0;
  virtual void TimerMessage(UINT_PTR id) = 0;

 protected:
  ~TimerTarget() = default;
};

class TimerQueue {
 public:
  struct Timer {
    TimerTarget* window;
    UINT_PTR id;
    UINT requested;  // the period asked for
    UINT period;     // the period it runs with, after clamping
    TIMERPROC callback;
    Milliseconds due;
    Nanoseconds phase;    // how far into its tick the timer was set, below one millisecond
    std::uint64_t order;  // creation order, which breaks ties between timers due together
  };

  // The platform runs periods below 10 ms at 10 ms, and those above 2^31 - 1 ms at 2^31 - 1 ms.
  static constexpr UINT kMinimumPeriod = 10;
  static constexpr UINT kMaximumPeriod = 0x7FFFFFFF;

  // Told whenever the earliest due time may have changed.
  class ScheduleListener {
   public:
    virtual void ScheduleChanged() = 0;

   protected:
    ~ScheduleListener() = default;
  };

  explicit TimerQueue(const TickClock& clock) : m_clock(clock) {}
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // The queue behind SetTimer, KillTimer and GetTickCount: the production queue on the system
  // clock, unless another one has been made current (see VirtualTime).
  static TimerQueue& Current();
  // Makes queue current and returns the one it replaces; nullptr restores the production queue.
  static TimerQueue* MakeCurrent(TimerQueue* queue);

  const TickClock& Clock() const { return m_clock; }
  void SetScheduleListener(ScheduleListener* listener) { m_pListener = listener; }

  // Starts the timer, or replaces a running one of the same window and id, its period counted
  // afresh from now. Without a callback an expiry is the window's timer message.
  UINT_PTR Set(TimerTarget& window, UINT_PTR id, UINT elapse, TIMERPROC callback);
  // Stops the timer; FALSE, and nothing else, when none runs.
  BOOL Kill(const TimerTarget& window, UINT_PTR id);
  void KillAll(const TimerTarget& window);

  const Timer* Find(const TimerTarget& window, UINT_PTR id) const;
  std::optional<Milliseconds> NextDue() const;
  // The precise moment of the clock at which the earliest expiry is due, phase included.
  std::optional<Nanoseconds> NextWake() const;

  // Delivers every timer due by the clock's present time, each once, earliest first.
  void DeliverDue();

  static UINT EffectivePeriod(UINT elapse);

 private:
  Timer* EarliestDueBy(Milliseconds now);
  static Milliseconds NextGridPointAfter(const Timer& timer, Milliseconds now);
  void Fire(const Timer& timer) const;
  void NotifyScheduleChanged() const;

  const TickClock& m_clock;
  std::vector<Timer> m_timers;
  std::uint64_t m_nextOrder = 0;
  ScheduleListener* m_pListener = nullptr;
};
