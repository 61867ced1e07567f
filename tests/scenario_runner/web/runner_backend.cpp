// The scenario runner in the browser: the widget set started on the page that runs it
// (index.html), which gives the files and the command line and hands the output to the driver
// line by line as it is printed.

#include "runner_backend.h"

#include <cstdio>

#include "platform/dialog_manager/widgets.h"

struct RunnerBackend::State {};

RunnerBackend::RunnerBackend(int& argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  widgets::Start(argc, argv);
}

RunnerBackend::~RunnerBackend() = default;
