/*
 * Measures a real sleep with the tick count, with no virtual time in place.
 */
#include "platform/core/tick_count.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(TickCountTest, FollowsTheMonotonicClockInMilliseconds) {
  const TickCount before = GetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Unsigned subtraction stays right even if the count wraps between the readings.
  const TickCount elapsed = GetTickCount() - before;
  EXPECT_GE(elapsed, 50u);
  EXPECT_LT(elapsed, 5000u);
}

}  // namespace
