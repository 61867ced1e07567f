#include "platform/linux/short_slice.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Custom slices of the fair scheduler came with Linux 6.12.
bool KernelKeepsSlices() {
  utsname name{};
  int major = 0;
  int minor = 0;
  return uname(&name) == 0 && std::sscanf(name.release, "%d.%d", &major, &minor) == 2 &&
         (major > 6 || (major == 6 && minor >= 12));
}

// The slice the scheduler gives the calling thread, in ns, where the kernel tells it.
std::optional<long long> SliceOfThisThread() {
  std::ifstream sched("/proc/thread-self/sched");
  for (std::string line; std::getline(sched, line);) {
    if (line.rfind("se.slice", 0) == 0) {
      return std::stoll(line.substr(line.find(':') + 1));
    }
  }
  return std::nullopt;
}

TEST(ShortSliceTest, TheThreadKeepsItsPolicyAndNiceValueAndGetsTheSlice) {
  bool asked = false;
  int policy = -1;
  int nice = 0;
  std::optional<long long> slice;
  // A thread of its own: the nice value raised here must not stay with the test's thread.
  std::thread worker([&] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 7);
    asked = AskForShortSliceOfThisThread(700us);
    policy = sched_getscheduler(0);
    nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    slice = SliceOfThisThread();
  });
  worker.join();
  EXPECT_TRUE(asked);
  EXPECT_EQ(policy, SCHED_OTHER);
  EXPECT_EQ(nice, 7);
  if (KernelKeepsSlices()) {
    EXPECT_EQ(slice, 700'000);
  }
}

TEST(ShortSliceTest, ARealtimeThreadStaysRealtime) {
  bool realtime = false;
  bool asked = true;
  int policy = -1;
  std::thread worker([&] {
    const sched_param lowest{sched_get_priority_min(SCHED_RR)};
    realtime = sched_setscheduler(0, SCHED_RR, &lowest) == 0;
    asked = AskForShortSliceOfThisThread(1ms);
    policy = sched_getscheduler(0);
  });
  worker.join();
  if (!realtime) {
    GTEST_SKIP() << "no real-time priority here";
  }
  EXPECT_FALSE(asked);
  EXPECT_EQ(policy, SCHED_RR);
}

}  // namespace
