/*
 * Reads the monotonic clock and serialises writes to standard output.
 */
#include "event_log.h"

#include <cstdio>
#include <mutex>

#include <time.h>

namespace {

// Held across both the text and its newline, so another thread's line cannot fall between them.
std::mutex g_logMutex;

}  // namespace

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void LogLine(const std::string& line) {
  const std::lock_guard lock(g_logMutex);
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
}

void FlushLog() {
  const std::lock_guard lock(g_logMutex);
  std::fflush(stdout);
}
