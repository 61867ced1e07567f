// kadenzo-scenario [--known-differences LIST] FILE...: runs each scenario script against the real
// main window with a virtual clock, on the backend the build chose, and exits non-zero if any
// expectation failed. LIST names the lines where the backend's system is known to behave
// otherwise (known_differences.h).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "known_differences.h"
#include "runner_backend.h"
#include "scenario_run.h"
#include "script.h"

namespace {

constexpr char kUsage[] =
    "usage: kadenzo-scenario [--known-differences LIST] FILE...\n"
    "Runs each scenario FILE against the real main window on a virtual clock and exits non-zero\n"
    "if any expectation failed. LIST holds the lines where this backend's system is known to\n"
    "behave otherwise, one \"FILE.scn:LINE REASON\" a line.\n";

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

// The list named by the option, or nothing when it does not read; its errors are printed.
std::optional<KnownDifferences> ReadKnownDifferences(const char* path) {
  const std::optional<std::string> list = ReadFile(path);
  if (!list) {
    return std::nullopt;
  }
  KnownDifferences differences = ParseKnownDifferences(*list);
  for (const std::string& error : differences.errors) {
    std::printf("%s:%s\n", path, error.c_str());
  }
  if (!differences.errors.empty()) {
    return std::nullopt;
  }
  return differences;
}

bool AsksForHelp(int argc, char** argv) {
  return argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before the backend starts anything, a display connection included.
  if (AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // First, so that a toolkit takes its own options out of the command line.
  const RunnerBackend backend(argc, argv);
  int first = 1;
  KnownDifferences differences;
  if (argc > 2 && std::strcmp(argv[1], "--known-differences") == 0) {
    std::optional<KnownDifferences> list = ReadKnownDifferences(argv[2]);
    if (!list) {
      return 1;
    }
    differences = std::move(*list);
    first = 3;
  }
  if (argc <= first) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  int failures = 0;
  for (int i = first; i < argc; ++i) {
    failures += RunFile(argv[i], differences);
  }
  std::printf("%d scenario file(s), %d failure(s)\n", argc - first, failures);
  return failures == 0 ? 0 : 1;
}
