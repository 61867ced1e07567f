// The application of the widget set in the browser: its start and end, the wait for the next
// events, which hands the page back to the browser, the alarm over the browser's timers, and
// what it tells of its own: a failure that ends it and the browser's keys.

#include <deque>
#include <utility>

#include <emscripten.h>

#include "platform/web/events.h"
#include "platform/web/key_table.h"
#include "platform/web/page_numbers.h"
#include "platform/web/web_widget.h"

namespace {

std::deque<std::function<void()>> g_soon;

// Hands the page back to the browser until there is something for the program. What waits
// already (soon set, or reports queued) resumes it in a task of its own, never at once, or the
// browser would neither draw nor run its timers; a report or the alarm that comes while it waits
// resumes it in the task of the event that made it.
EM_ASYNC_JS(void, kadenzo_dom_wait, (int soon), { await KadenzoDom.waitForEvent(soon != 0); });

EM_JS(void, kadenzo_dom_start, (), { KadenzoDom.start(); });
EM_JS(void, kadenzo_dom_finish, (), { KadenzoDom.finish(); });
EM_JS(void, kadenzo_dom_report_failure, (const char* text, const char* caption),
      { KadenzoDom.reportFailure(UTF8ToString(text), UTF8ToString(caption)); });

// The moment in milliseconds of performance.now(), which the steady clock reads here; a negative
// moment stops the alarm.
EM_JS(void, kadenzo_dom_wake_at, (double milliseconds), { KadenzoDom.wakeAt(milliseconds); });

void RunSoonSteps() {
  // Only the steps asked for so far: a step that asks for another leaves it to the next wait.
  for (std::size_t count = g_soon.size(); count > 0 && !g_soon.empty(); --count) {
    const std::function<void()> step = std::move(g_soon.front());
    g_soon.pop_front();
    step();
  }
}

}  // namespace

namespace widgets {

void Start(int& /*argc*/, char** /*argv*/) {
  web_widgets::HandNumbersToPage();
  kadenzo_dom_start();
  web_widgets::TakeDialogKeys();
}

void Finish() {
  kadenzo_dom_finish();
}

void Prepare() {}

bool WaitForEvents() {
  kadenzo_dom_wait(g_soon.empty() ? 0 : 1);
  RunSoonSteps();
  web_widgets::DeliverQueuedEvents();
  return true;
}

void RunSoon(std::function<void()> step) {
  g_soon.push_back(std::move(step));
}

void WakeAt(std::optional<std::int64_t> nanoseconds) {
  constexpr double kNanosecondsPerMillisecond = 1e6;
  kadenzo_dom_wake_at(nanoseconds ? static_cast<double>(*nanoseconds) / kNanosecondsPerMillisecond
                                  : -1.0);
}

// Told in the page, where the program would have drawn its window, and on the console.
void ReportFailure(const std::string& text, const std::string& caption) {
  kadenzo_dom_report_failure(text.c_str(), caption.c_str());
}

std::string HelpNote(const PlatformTexts& texts) {
  return texts.browserKeys;
}

}  // namespace widgets
