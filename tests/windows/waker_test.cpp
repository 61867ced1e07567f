// The alarm behind the timers on Windows: it rings once, on the program's thread, not before the
// moment, and a moment set again replaces the one before.

#include "platform/win32/waker.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

std::vector<nanoseconds> g_rings;
DWORD g_ringThread = 0;

nanoseconds Now() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

void Rung() {
  g_rings.push_back(Now());
  g_ringThread = GetCurrentThreadId();
}

// Runs the thread's messages for that long.
void PumpFor(milliseconds span) {
  const nanoseconds end = Now() + span;
  while (Now() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
  }
}

class WakerTest : public testing::Test {
 protected:
  void SetUp() override { g_rings.clear(); }
  Waker m_waker{&Rung};
};

TEST_F(WakerTest, RingsOnceOnTheProgramsThreadNotBeforeTheMoment) {
  const nanoseconds moment = Now() + milliseconds(30);
  m_waker.Set(moment);
  PumpFor(milliseconds(200));
  ASSERT_EQ(g_rings.size(), 1u);
  EXPECT_GE(g_rings[0], moment);
  EXPECT_EQ(g_ringThread, GetCurrentThreadId());
}

TEST_F(WakerTest, ALaterMomentReplacesTheEarlierOne) {
  m_waker.Set(Now() + milliseconds(20));
  const nanoseconds later = Now() + milliseconds(80);
  m_waker.Set(later);
  PumpFor(milliseconds(250));
  ASSERT_EQ(g_rings.size(), 1u);
  EXPECT_GE(g_rings[0], later);
}

TEST_F(WakerTest, DisarmedItDoesNotRing) {
  m_waker.Set(Now() + milliseconds(20));
  m_waker.Set(std::nullopt);
  PumpFor(milliseconds(100));
  EXPECT_TRUE(g_rings.empty());
}

TEST_F(WakerTest, AMomentPassedRingsAtOnce) {
  m_waker.Set(Now() - milliseconds(5));
  PumpFor(milliseconds(50));
  EXPECT_EQ(g_rings.size(), 1u);
}

}  // namespace
