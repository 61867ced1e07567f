#include "platform/linux/realtime_bound.h"

#include <csignal>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

std::chrono::nanoseconds ThreadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The process's limit and signal action, put back when the test ends.
class RealtimeBoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    getrlimit(RLIMIT_RTTIME, &m_limit);
    sigaction(SIGXCPU, nullptr, &m_action);
  }
  void TearDown() override {
    setrlimit(RLIMIT_RTTIME, &m_limit);
    sigaction(SIGXCPU, &m_action, nullptr);
  }

 private:
  rlimit m_limit{};
  struct sigaction m_action {};
};

TEST_F(RealtimeBoundTest, AThreadThatStopsBlockingFallsBackToNormalSchedulingAndLives) {
  bool realtime = false;
  int policyAfter = -1;
  std::thread spinner([&] {
    ASSERT_TRUE(BoundRealtimeOfThisThread(40ms));
    const sched_param lowest{sched_get_priority_min(SCHED_RR)};
    realtime = sched_setscheduler(0, SCHED_RR, &lowest) == 0;
    // Several times the bound of CPU without one blocking call: unguarded, the kernel's warning
    // signal ends the process, and its hard limit kills it.
    const auto start = ThreadCpuTime();
    while (ThreadCpuTime() - start < 300ms) {
    }
    policyAfter = sched_getscheduler(0);
  });
  spinner.join();
  if (!realtime) {
    GTEST_SKIP() << "this process may not run real-time";
  }
  EXPECT_EQ(policyAfter, SCHED_OTHER);
}

}  // namespace
