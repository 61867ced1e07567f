#include "grid_fit.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FitToGrid, MeasuresEachEventFromTheFirstOnesGrid) {
  const std::chrono::steady_clock::time_point start{};
  // 0.3 ms late, on time, 1.2 ms early, 2 ms late: the grid is 500 ms from the first.
  const std::vector times = {start, start + 500300us, start + 1000ms, start + 1498800us,
                             start + 2002ms};
  const GridFit fit = FitToGrid(times, 500ms);
  EXPECT_EQ(fit.events, 5u);
  EXPECT_NEAR(fit.medianUs, 300, 1e-6);
  EXPECT_NEAR(fit.p99Us, 2000, 1e-6);
  EXPECT_EQ(fit.errorsUs, (std::vector<double>{300, 0, -1200, 2000}));
  // Their median, rounded down to an element.
  EXPECT_NEAR(fit.driftUs, 0, 1e-6);
}

TEST(FitToGrid, DriftIsWhereTheLastEventsStandNotOneLateEvent) {
  const std::chrono::steady_clock::time_point start{};
  std::vector times = {start};
  // Thirty events drifting early by 0.1 ms each, the very last one 5 ms late.
  for (int k = 1; k <= 30; ++k) {
    times.push_back(start + k * 100ms - k * 100us);
  }
  times.back() += 5ms + 3ms;
  const GridFit fit = FitToGrid(times, 100ms);
  // The last ten stand 2.1 to 2.9 ms early; their median is the 5th, -2.5 ms.
  EXPECT_NEAR(fit.driftUs, -2500, 1e-6);
  EXPECT_NEAR(fit.p99Us, 5000, 1e-6);
}

TEST(Percentile, NearestRank) {
  const struct {
    std::vector<double> values;
    double fraction;
    double expected;
  } cases[] = {
      {{}, 0.5, 0},
      {{7}, 0.99, 7},
      {{4, 1, 3, 2}, 0.5, 2},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.99, 10},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.9, 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Percentile(c.values, c.fraction), c.expected);
  }
}
