/*
 * Reads the main window's controls and returns a sentence for the first rule they break.
 * CheckInvariants answers nothing for a closed window, so the helpers below run only on an open
 * one. Lamps are checked first, then the number boxes, then the Beat and Set buttons, and a
 * failure hides those after it. BeatTimerDueBy stands apart and looks only at the timer.
 */
#include "invariants.h"

#include "platform/core/styles.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "printed_integer.h"
#include "res/resource.h"
#include "window_probe.h"

namespace {

using Result = std::optional<std::string>;

constexpr int kNumberBoxes[] = {IDC_BEATS,     IDC_TEMPO,    IDC_TIME,
                                IDC_LAST_DATA, IDC_INTERVAL, IDC_AVERAGE_INTERVAL};

int LitLamps(const CWnd& window) {
  int lit = 0;
  // The lamps' control ids must run on without a gap from IDC_LAMP1, kLampCount of them.
  for (int id = IDC_LAMP1; id < IDC_LAMP1 + kLampCount; ++id) {
    lit += SendMessage(window.GetDlgItem(id), BM_GETCHECK) == BST_CHECKED ? 1 : 0;
  }
  return lit;
}

Result CheckLamps(const CWnd& window, bool afterBeatTick) {
  const int lit = LitLamps(window);
  const bool beatRuns = MainWindowTimer(ID_TIMER_BEAT) != nullptr;
  if (lit > 1) {
    return std::to_string(lit) + " lamps lit at once";
  }
  // With the beat timer running, no lit lamp is accepted here, as before the first beat; the
  // stricter test below applies just after a tick.
  if (!beatRuns && lit != 0) {
    return std::string("a lamp is lit with no beat timer running");
  }
  // A tick that halts the display stops its timer; any other lights exactly one lamp.
  if (afterBeatTick && beatRuns && lit != 1) {
    return std::string("no lamp lit after a beat");
  }
  return std::nullopt;
}

Result CheckNumberBoxes(const CWnd& window) {
  for (const int id : kNumberBoxes) {
    HWND box = window.GetDlgItem(id);
    if (!box) {
      return "no control " + std::to_string(id);
    }
    // The tempo box holds what the user types while manual entry is open.
    const std::string text = GetWindowText(box);
    const bool readOnly = (GetWindowStyle(box) & ES_READONLY) != 0;
    // An empty box fails too, as do "007" and "-0"; a box that can be edited is passed over.
    if (readOnly && !PrintedByPercentD(text)) {
      return "control " + std::to_string(id) + " shows \"" + text + "\"";
    }
  }
  return std::nullopt;
}

Result CheckManualEntry(const CWnd& window) {
  HWND beat = window.GetDlgItem(IDC_BEAT);
  HWND set = window.GetDlgItem(IDC_SET_TEMPO);
  if (!beat || !set) {
    return std::string("the Beat or the Set button is missing");
  }
  const bool beatDisabled = !IsWindowEnabled(beat);
  const bool setShown = IsWindowVisible(set);
  // Two states are allowed: Beat enabled with Set hidden, or Beat disabled with Set shown.
  if (beatDisabled != setShown) {
    return std::string(setShown ? "Set is shown with Beat enabled"
                                : "Beat is disabled with Set hidden");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckInvariants(bool afterBeatTick) {
  const CWnd* window = AfxGetMainWnd();
  if (!MainWindowIsOpen()) {
    return std::nullopt;
  }
  if (auto broken = CheckLamps(*window, afterBeatTick)) {
    return broken;
  }
  if (auto broken = CheckNumberBoxes(*window)) {
    return broken;
  }
  return CheckManualEntry(*window);
}

bool BeatTimerDueBy(Milliseconds tick) {
  const TimerQueue::Timer* timer = MainWindowTimer(ID_TIMER_BEAT);
  // A timer due exactly at tick counts; one that is not running does not.
  return timer && timer->due <= tick;
}
