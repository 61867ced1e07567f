// Fuzzes the main window with random user actions and time steps on a virtual clock: whatever
// the user does and however the time jumps, nothing crashes and the window's invariants hold
// after every action and every timer expiry.

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "action_script.h"
#include "scenario_run.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The reports of a failing input are out before it aborts.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Lives until the process ends: destroyed by the exit handlers, it would outlive the Qt
  // globals its destructor still uses.
  static auto* application = new QApplication(*argc, *argv);
  static_cast<void>(application);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Script script = ActionScript({data, size});
  if (ScenarioRun("input", script, ScenarioRun::ActionErrors::Ignore).Run() > 0) {
    std::printf("The input as a scenario file:\n%s", ScenarioText(script).c_str());
    std::abort();
  }
  return 0;
}
