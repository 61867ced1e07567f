// The scenario runner on Win32: the system's dialog manager needs no application object of the
// runner's; only the output is made to show each report as it happens.

#include "runner_backend.h"

#include <cstdio>

struct RunnerBackend::State {};

RunnerBackend::RunnerBackend(int&, char**) {
  // The C runtime of Windows buffers a line-buffered stream fully: unbuffered it is.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
}

RunnerBackend::~RunnerBackend() = default;
