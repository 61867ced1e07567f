/*
 * Checks the centring arithmetic for icons smaller than, equal to and larger than the client area.
 */
#include "ui/icon_origin.h"

#include <gtest/gtest.h>

namespace {

TEST(CentredIconOriginTest, CentresAndTruncatesTowardZero) {
  struct Case {
    RECT client;
    int cx;
    int cy;
    IconOrigin origin;
  };
  // In the third case (37 - 32 + 1) / 2 is 3; in the fourth, the area's own offset of 10, 20 drops
  // out.
  const Case cases[] = {
      {{0, 0, 36, 36}, 32, 32, {2, 2}},
      {{0, 0, 20, 20}, 32, 32, {-5, -5}},  // -11 / 2 truncates to -5, not -6
      {{0, 0, 37, 33}, 32, 32, {3, 1}},
      {{10, 20, 46, 52}, 32, 32, {2, 0}},
      {{0, 0, 31, 31}, 32, 32, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentredIconOrigin(c.client, c.cx, c.cy), c.origin)
        << c.client.right - c.client.left << " x " << c.client.bottom - c.client.top;
  }
}

}  // namespace
