#include "onsets.h"

#include <sstream>

#include <gtest/gtest.h>

TEST(ParseObserverLog, KeepsTheWindowsImagesKeysAndTheControlWindow) {
  std::istringstream lines(
      "window app 4194309\n"
      "start - 100\n"
      "damage app 900 0 1 2 3 4\n"
      "image app 1000 0 0,4 0,4 1100\n"
      "image other 1500 0 1 1 1600\n"
      "key app 2000\n"
      "key other 2100\n"
      "paint control 3000 white\n"
      "image control 3200 0 0 0 3300\n"
      "image app 4000 0 - 0 4100\n");
  const ObserverLog log = ParseObserverLog(lines, "app");
  ASSERT_EQ(log.images.size(), 2u);
  EXPECT_EQ(log.images[0].seenNs, 1000);
  EXPECT_EQ(log.images[0].lit, (std::vector{0, 4}));
  EXPECT_TRUE(log.images[1].lit.empty());
  EXPECT_EQ(log.images[1].changed, (std::vector{0}));
  EXPECT_EQ(log.keys, (std::vector<std::int64_t>{2000}));
  EXPECT_EQ(log.paints, (std::vector<std::int64_t>{3000}));
  EXPECT_EQ(log.controls, (std::vector<std::int64_t>{3200}));
}

TEST(LampOnsets, CountsALampOnlyWhenItComesOn) {
  const std::vector<ImageLine> images = {
      {10, {0}, {0}},     // lamp 0 on
      {20, {0, 4}, {4}},  // only the box (spot 4) changed: no onset
      {30, {}, {0}},      // lamp 0 off
      {40, {1}, {1}},     // lamp 1 on
      {50, {1, 2}, {2}},  // lamp 2 on while 1 still shows
      {60, {2}, {1}},     // lamp 1 off
  };
  EXPECT_EQ(LampOnsets(images, 4), (std::vector<std::int64_t>{10, 40, 50}));
  EXPECT_EQ(Changes(images, 4), (std::vector<std::int64_t>{20}));
}

TEST(WholeMsPeriodNs, IsTheMedianGapToTheNearestMillisecond) {
  const struct {
    std::vector<std::int64_t> onsetsNs;
    std::int64_t expectedNs;
  } cases[] = {
      {{}, 0},
      {{5'000'000}, 0},
      // 504 ms with jitter and one late onset, which the median leaves out.
      {{0, 504'300'000, 1'007'900'000, 1'530'000'000, 2'016'100'000}, 504'000'000},
      {{0, 499'600'000}, 500'000'000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeMsPeriodNs(c.onsetsNs), c.expectedNs) << c.onsetsNs.size() << " onsets";
  }
}

TEST(PhaseErrorsUs, FoldsOntoTheNearestBeat) {
  // Beats every 500 ms from 1 s; errors in microseconds, late positive.
  const struct {
    std::int64_t onsetNs;
    double expectedUs;
  } cases[] = {
      {1'000'000'000, 0},           {3'001'500'000, 1500},     {2'499'000'000, -1000},
      {1'249'999'999, 249'999.999}, {1'250'000'000, -250'000},  // half way: the next beat
      {700'000'000, 200'000},                                   // before the origin
  };
  for (const auto& c : cases) {
    const auto errors = PhaseErrorsUs({c.onsetNs}, 1'000'000'000, 500'000'000);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NEAR(errors[0], c.expectedUs, 1e-6) << c.onsetNs;
  }
}

TEST(DelaysUs, TakesTheFirstEffectBeforeTheNextCause) {
  // The second cause has no effect of its own: the one at 2600 follows the third.
  const std::vector<std::int64_t> causes = {1000, 2000, 2500, 4000};
  const std::vector<std::int64_t> effects = {500, 1200, 1300, 2600, 4000};
  EXPECT_EQ(DelaysUs(causes, effects), (std::vector<double>{0.2, 0.1, 0}));
}
