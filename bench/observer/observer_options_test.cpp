#include "observer_options.h"

#include <gtest/gtest.h>

TEST(ParseObserverOptions, GivesEachSpotToTheWindowBeforeIt) {
  const ParsedOptions parsed = ParseObserverOptions({"--seconds",
                                                     "5",
                                                     "--window",
                                                     "app=Kadenzo",
                                                     "--spot",
                                                     "1,2,3,4",
                                                     "--spot",
                                                     "5,6,7,8",
                                                     "--window",
                                                     "base=0x400001",
                                                     "--keys",
                                                     "3",
                                                     "--key-start-ms",
                                                     "100",
                                                     "--key-interval-us",
                                                     "499900",
                                                     "--control-period-ms",
                                                     "250",
                                                     "--control-offset-ms",
                                                     "125"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const ObserverOptions& options = *parsed.options;
  EXPECT_EQ(options.seconds, 5);
  ASSERT_EQ(options.windows.size(), 2u);
  EXPECT_EQ(options.windows[0].label, "app");
  EXPECT_EQ(options.windows[0].titleOrId, "Kadenzo");
  ASSERT_EQ(options.windows[0].spots.size(), 2u);
  EXPECT_EQ(options.windows[0].spots[1].x, 5);
  EXPECT_EQ(options.windows[1].titleOrId, "0x400001");
  EXPECT_TRUE(options.windows[1].spots.empty());
  EXPECT_EQ(options.keys, 3);
  EXPECT_EQ(options.keyStartMs, 100);
  EXPECT_EQ(options.keyIntervalUs, 499900);
  EXPECT_EQ(options.controlPeriodMs, 250);
  EXPECT_EQ(options.controlOffsetMs, 125);
}

TEST(ParseObserverOptions, RefusesWhatItCannotRun) {
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--seconds", "0"},
      {"--seconds", "5", "--spot", "1,2,3,4"},
      {"--seconds", "5", "--window", "Kadenzo"},
      {"--seconds", "5", "--window", "=Kadenzo"},
      {"--seconds", "5", "--keys", "3", "--key-interval-us", "500"},
      {"--seconds", "5", "--window", "a=b", "--keys", "3"},
      {"--seconds", "-1"},
      {"--seconds", "5", "--colour", "red"},
      {"--seconds"},
  };
  for (const auto& arguments : refused) {
    const ParsedOptions parsed = ParseObserverOptions(arguments);
    EXPECT_FALSE(parsed.options) << ::testing::PrintToString(arguments);
    EXPECT_FALSE(parsed.error.empty());
  }
}
