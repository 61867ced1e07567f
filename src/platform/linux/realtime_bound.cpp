#include "platform/linux/realtime_bound.h"

#include <atomic>
#include <csignal>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

std::atomic<pid_t> g_boundThread{0};

// The warning may reach any thread of the process; it names the bound one by its id.
void FallBackToNormalScheduling(int /*signal*/) {
  const sched_param normal{};
  sched_setscheduler(g_boundThread.load(), SCHED_OTHER, &normal);
}

}  // namespace

bool BoundRealtimeOfThisThread(std::chrono::microseconds limit) {
  const auto hard = static_cast<rlim_t>(limit.count());
  const rlimit bound{hard / 2, hard};
  if (setrlimit(RLIMIT_RTTIME, &bound) != 0) {
    return false;
  }
  g_boundThread = gettid();
  struct sigaction action {};
  action.sa_handler = FallBackToNormalScheduling;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  return sigaction(SIGXCPU, &action, nullptr) == 0;
}
