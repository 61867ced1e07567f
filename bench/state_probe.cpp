// The states whose footprint is measured from outside: idle (nothing measured, no display),
// measuring (8 presses 500 ms apart, then "4/x" at the measured 120 BPM) and fast-beat (one press
// starts the clock, then "2/x" at tempo 0, the display's fastest 10 ms period).

#include <QTimer>

#include "main_window.h"
#include "platform/core/tick_count.h"
#include "platform/core/timer_queue.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "probes.h"
#include "res/resource.h"

namespace {

constexpr int kMeasuredPresses = 8;
constexpr int kPressIntervalMs = 500;
constexpr int kEarlyMs = 3;

void ReportTimers() {
  const TimerQueue& queue = TimerQueue::Current();
  const TimerQueue::Timer* beat = queue.Find(*AfxGetMainWnd(), ID_TIMER_BEAT);
  PrintResult("beat_period_ms", beat ? std::to_string(beat->period) : "off");
  PrintResult("clock_running", queue.Find(*AfxGetMainWnd(), ID_TIMER_CLOCK) ? "1" : "0");
  PrintResult("ready", "1");
}

// Presses Beat at the very tick given, so that the measured tempo is exact: woken a little early,
// it waits out the rest of the time on the tick count itself.
void PressAtTick(DWORD tick) {
  while (static_cast<std::int32_t>(GetTickCount() - tick) < 0) {
  }
  ClickButton(IDC_BEAT);
}

void PressThenChoose(int pressesLeft, DWORD tick, TimeSignature signature) {
  PressAtTick(tick);
  if (pressesLeft > 1) {
    const DWORD next = tick + kPressIntervalMs;
    QTimer::singleShot(
        kPressIntervalMs - kEarlyMs, Qt::PreciseTimer,
        [pressesLeft, next, signature] { PressThenChoose(pressesLeft - 1, next, signature); });
    return;
  }
  ChooseTimeSignature(signature);
  ReportTimers();
}

}  // namespace

void ProbeState(const ProbeArguments& arguments) {
  const std::string state = arguments.at(0);
  WhenMainWindowOpen([state] {
    if (state == "measuring") {
      PressThenChoose(kMeasuredPresses, GetTickCount(), kFourBeats);
    } else if (state == "fast-beat") {
      PressThenChoose(1, GetTickCount(), kTwoBeats);
    } else {
      ReportTimers();
    }
  });
}
