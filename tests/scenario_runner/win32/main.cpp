// kadenzo-scenario.exe [--known-differences LIST] FILE...: runs each scenario script against the
// real main window on the Win32 backend with a virtual clock, and exits non-zero if any
// expectation failed. LIST names the lines where the system is known to behave otherwise
// (known_differences.h).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "known_differences.h"
#include "scenario_run.h"
#include "script.h"

namespace {

std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::printf("%s: cannot be read\n", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs one file; returns its failures, a script that does not read counting as one per error.
int RunFile(const char* path, const KnownDifferences& differences) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    return 1;
  }
  const Script script = ParseScript(*text);
  for (const std::string& error : script.errors) {
    std::printf("%s:%s\n", path, error.c_str());
  }
  if (!script.errors.empty()) {
    return static_cast<int>(script.errors.size());
  }
  return ScenarioRun(path, script, ScenarioRun::ActionErrors::Fail,
                     DifferencesOf(differences, path))
      .Run();
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  KnownDifferences differences;
  if (argc > 2 && std::strcmp(argv[1], "--known-differences") == 0) {
    const std::optional<std::string> list = ReadFile(argv[2]);
    differences = ParseKnownDifferences(list.value_or(""));
    for (const std::string& error : differences.errors) {
      std::printf("%s:%s\n", argv[2], error.c_str());
    }
    if (!list || !differences.errors.empty()) {
      return 1;
    }
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: kadenzo-scenario [--known-differences LIST] FILE...\n");
    return 2;
  }
  // Reports appear as they happen, also when a run is stopped.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  int failures = 0;
  for (int i = first; i < argc; ++i) {
    failures += RunFile(argv[i], differences);
  }
  std::printf("%d scenario file(s), %d failure(s)\n", argc - first, failures);
  return failures == 0 ? 0 : 1;
}
