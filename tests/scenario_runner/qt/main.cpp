// kadenzo-scenario FILE...: runs each scenario script against the real main window on Qt's
// offscreen platform with a virtual clock, and exits non-zero if any expectation failed.

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "scenario_run.h"
#include "script.h"

namespace {

// Runs one file; returns its failures, a script that does not read counting as one per error.
int RunFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::printf("%s: cannot be read\n", path);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const Script script = ParseScript(text.str());
  for (const std::string& error : script.errors) {
    std::printf("%s:%s\n", path, error.c_str());
  }
  if (!script.errors.empty()) {
    return static_cast<int>(script.errors.size());
  }
  return ScenarioRun(path, script).Run();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kadenzo-scenario FILE...\n");
    return 2;
  }
  // Reports appear as they happen, also when a run is stopped.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    failures += RunFile(argv[i]);
  }
  std::printf("%d scenario file(s), %d failure(s)\n", argc - 1, failures);
  return failures == 0 ? 0 : 1;
}
