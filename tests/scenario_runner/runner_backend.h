#pragma once
// What the scenario runner's main needs of the backend before a window opens, held for the whole
// run: on Qt the application object on the offscreen platform (unless QT_QPA_PLATFORM names
// another), on Win32 nothing but the output. Either way a report is out as it happens, also when
// a run is stopped.

#include <memory>

class RunnerBackend {
 public:
  // May take the toolkit's own options out of argc and argv.
  RunnerBackend(int& argc, char** argv);
  RunnerBackend(const RunnerBackend&) = delete;
  RunnerBackend& operator=(const RunnerBackend&) = delete;
  ~RunnerBackend();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
