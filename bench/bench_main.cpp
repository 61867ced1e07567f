// kadenzo-bench PROBE [ARGUMENTS]: the program itself, with one probe that measures it from
// inside (see probes.h); run by bench/run-bench on a virtual X display.

#include <QCoreApplication>
#include <cstdio>
#include <map>

#include "platform/framework/win_app.h"
#include "probes.h"
#include "ui/tap_tempo_app.h"

CTapTempoApp theApp;

namespace {

using Probe = void (*)(const ProbeArguments&);

const std::map<std::string, Probe, std::less<>> kProbes = {
    {"startup", ProbeStartup}, {"lamps", ProbeLamps},   {"presses", ProbePresses},
    {"state", ProbeState},     {"layout", ProbeLayout},
};

Probe g_probe = nullptr;
ProbeArguments g_arguments;

// Started by the application object's construction, before the main window exists.
void StartProbe() {
  g_probe(g_arguments);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)

int main(int argc, char** argv) {
  const auto probe = argc > 1 ? kProbes.find(argv[1]) : kProbes.end();
  if (probe == kProbes.end()) {
    std::fprintf(stderr,
                 "usage: kadenzo-bench startup|lamps BPM SECONDS|presses COUNT|state "
                 "idle|measuring|fast-beat|layout\n");
    return 2;
  }
  g_probe = probe->second;
  g_arguments.assign(argv + 2, argv + argc);
  // The program sees only its own name, as when it is started from its desktop entry.
  int programArgc = 1;
  return AfxWinMain(programArgc, argv);
}
