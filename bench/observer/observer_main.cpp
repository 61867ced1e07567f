// kadenzo-observer: watches windows on an X display from outside the programs that draw them, and
// logs what it sees, when, on standard output (see observer_options.h and the line formats in
// watched_window.h, control_window.h and key_presser.h), for bench/run-bench to analyse.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include <poll.h>
#include <xcb/damage.h>

#include "control_window.h"
#include "event_log.h"
#include "key_presser.h"
#include "observer_options.h"
#include "pacer.h"
#include "watched_window.h"
#include "x_session.h"

namespace {

constexpr double kFindSeconds = 10;
constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr std::int64_t kNsPerUs = 1000;
// The Shift press's own effects are over before the first timed key.
constexpr std::int64_t kWarmUpNs = 300 * kNsPerMs;

// A choice that parses as a window id is taken as it is; only other text is looked up as a title,
// and failing to find it ends the run.
xcb_window_t Find(const XSession& session, const WindowChoice& choice) {
  if (const auto id = ParseWindowId(choice.titleOrId)) {
    return *id;
  }
  if (const auto found = session.FindWindow(choice.titleOrId, kFindSeconds)) {
    return *found;
  }
  throw std::runtime_error("no window titled " + choice.titleOrId);
}

// Keeps the order of the options and puts the control window last, so watched[0] is the window of
// options.windows[0], which Run relies on for the focus. The control argument is filled only when
// a control period is given.
std::vector<WatchedWindow> StartWatching(const XSession& session, const ObserverOptions& options,
                                         std::optional<ControlWindow>& control) {
  std::vector<WatchedWindow> watched;
  for (const WindowChoice& choice : options.windows) {
    watched.emplace_back(choice.label, Find(session, choice), choice.spots);
  }
  if (options.controlPeriodMs > 0) {
    control.emplace(session);
    watched.emplace_back("control", control->Window(), std::vector{ControlWindow::Spot()});
  }
  // Started only once the list is complete, so a growing vector moves no window that has already
  // started.
  for (WatchedWindow& window : watched) {
    window.Start(session);
    LogLine("window " + window.Label() + " " + std::to_string(window.Window()));
  }
  return watched;
}

// Null when the damage belongs to no watched window; Watch then drops the event.
WatchedWindow* Owner(std::vector<WatchedWindow>& watched, xcb_damage_damage_t damage) {
  for (WatchedWindow& window : watched) {
    if (window.Damage() == damage) {
      return &window;
    }
  }
  return nullptr;
}

// Reads events until the deadline, each stamped as soon as it is read.
void Watch(const XSession& session, std::vector<WatchedWindow>& watched, std::uint8_t damageEvent,
           std::int64_t endNs) {
  xcb_connection_t* connection = session.Connection();
  pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (std::int64_t now = MonotonicNs(); now < endNs; now = MonotonicNs()) {
    // The division rounds down, so 1 ms is added: with 0.4 ms left the timeout is 1, not 0, which
    // would spin. The wait can therefore overrun the deadline slightly.
    poll(&socket, 1, static_cast<int>((endNs - now) / kNsPerMs) + 1);
    // Emptied completely each time, because xcb may have read several events from the socket at
    // once, and poll does not report those already in its queue.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const std::int64_t seenNs = MonotonicNs();
      const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      // The mask strips the top bit, which marks events made by another client's SendEvent. The
      // damage fields are read only after this check.
      if ((event->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY) {
        if (WatchedWindow* window = Owner(watched, damage->damage)) {
          window->OnDamage(connection, *damage, seenNs);
        }
      }
      std::free(event);
    }
    for (WatchedWindow& window : watched) {
      window.ReadReplies(connection);
    }
    // A broken connection yields no more events, so without this check the loop would run on to
    // the deadline and the run would look merely quiet.
    if (xcb_connection_has_error(connection)) {
      throw std::runtime_error("the X connection broke");
    }
  }
}

// Sets up everything that costs time before fixing the start moment, then lets the pacers act
// while this thread watches. The pacers are declared after the painter and presser their callbacks
// refer to, so they are destroyed before them.
void Run(const ObserverOptions& options) {
  XSession session;
  const std::uint8_t damageEvent = session.StartDamage();
  std::optional<ControlWindow> control;
  std::vector<WatchedWindow> watched = StartWatching(session, options, control);
  std::unique_ptr<KeyPresser> presser;
  if (options.keys > 0) {
    // The option parser refuses keys without a window, so watched[0] exists here. The keys come
    // from another connection, hence the sync before the presser is made.
    xcb_set_input_focus(session.Connection(), XCB_INPUT_FOCUS_POINTER_ROOT, watched[0].Window(),
                        XCB_CURRENT_TIME);
    session.Sync();
    presser = std::make_unique<KeyPresser>(options.windows[0].label);
    presser->WarmUp();
  }
  std::optional<ControlPainter> painter;
  if (control) {
    painter.emplace(control->Window());
  }
  const std::int64_t startNs = MonotonicNs() + kWarmUpNs;
  const std::int64_t endNs = startNs + options.seconds * 1000 * kNsPerMs;
  LogLine("start - " + std::to_string(startNs));
  // Whoever reads the lines knows from here that every first picture is taken.
  FlushLog();
  // Both pacers end before the watching does: their last moments are within the run.
  const int controlPaints =
      painter ? static_cast<int>((endNs - startNs - options.controlOffsetMs * kNsPerMs) /
                                 (options.controlPeriodMs * kNsPerMs))
              : 0;
  // The count is the time left after the offset divided by the period, rounded down: 10 s with an
  // offset of 250 ms and a period of 500 ms gives 9750 / 500 = 19 paints. Without a control window
  // it is 0, and the division by a zero period is never reached.
  Pacer paints(startNs + options.controlOffsetMs * kNsPerMs, options.controlPeriodMs * kNsPerMs,
               controlPaints, [&painter](int k) { painter->Paint(k + 1); });
  Pacer keys(startNs + options.keyStartMs * kNsPerMs, options.keyIntervalUs * kNsPerUs,
             options.keys, [&presser](int) { presser->PressReturn(); });
  Watch(session, watched, damageEvent, endNs);
  FlushLog();
}

}  // namespace

// Exit status 2 means the options were refused, 1 that the run failed.
int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseObserverOptions({argv + 1, argv + argc});
  if (!parsed.options) {
    std::fprintf(stderr, "kadenzo-observer: %s\n", parsed.error.c_str());
    return 2;
  }
  try {
    Run(*parsed.options);
  } catch (const std::exception& error) {
    // Puts out the lines logged so far before the error message.
    FlushLog();
    std::fprintf(stderr, "kadenzo-observer: %s\n", error.what());
    return 1;
  }
  return 0;
}
