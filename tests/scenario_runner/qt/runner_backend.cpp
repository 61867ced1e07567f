// The scenario runner on Qt: one application object for every file, on the offscreen platform
// unless the environment names another.

#include "runner_backend.h"

#include <QApplication>
#include <cstdio>

struct RunnerBackend::State {
  explicit State(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

RunnerBackend::RunnerBackend(int& argc, char** argv) {
  // Line by line, so that a report is out as it happens also when the output is a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  m_state = std::make_unique<State>(argc, argv);
}

RunnerBackend::~RunnerBackend() = default;
