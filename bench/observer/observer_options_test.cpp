/*
 * Checks the parser through its results alone: a command line that sets each field, a value joined
 * by "=", a table of refused inputs with their exact messages, and a good parse straight after a
 * refused one. The arguments are passed without a program name. Where a later line dereferences
 * the options or indexes a list, an ASSERT comes first, so a failing parse ends the test instead
 * of reading what is not there.
 */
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
  // The size is asserted, not just expected, because the lines below index both windows.
  ASSERT_EQ(options.windows.size(), 2u);
  EXPECT_EQ(options.windows[0].label, "app");
  EXPECT_EQ(options.windows[0].titleOrId, "Kadenzo");
  ASSERT_EQ(options.windows[0].spots.size(), 2u);
  EXPECT_EQ(options.windows[0].spots[1].x, 5);
  // The id stays text at this stage; the parser only splits label from value.
  EXPECT_EQ(options.windows[1].titleOrId, "0x400001");
  // Both spots came before "base", so its list must stay empty rather than inherit them.
  EXPECT_TRUE(options.windows[1].spots.empty());
  EXPECT_EQ(options.keys, 3);
  EXPECT_EQ(options.keyStartMs, 100);
  EXPECT_EQ(options.keyIntervalUs, 499900);
  EXPECT_EQ(options.controlPeriodMs, 250);
  EXPECT_EQ(options.controlOffsetMs, 125);
}

TEST(ParseObserverOptions, TakesAValueJoinedByEquals) {
  // The first "=" ends the option's name; of the two in the second argument, the later one splits
  // label from title.
  const ParsedOptions parsed = ParseObserverOptions({"--seconds=5", "--window=app=Kadenzo"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->seconds, 5);
  ASSERT_EQ(parsed.options->windows.size(), 1u);
  EXPECT_EQ(parsed.options->windows[0].label, "app");
  EXPECT_EQ(parsed.options->windows[0].titleOrId, "Kadenzo");
}

TEST(ParseObserverOptions, RefusesWhatItCannotRunAndSaysWhy) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Messages are compared whole. A seconds value of 0 reads as a number but is answered as if the
  // option were absent, while -1, 5x, an empty value and one too large for a 32-bit int are quoted
  // back. "--key" could begin --keys, --key-start-ms or --key-interval-us, so it is ambiguous.
  // "-xy" is reported as -x because short options are read letter by letter, and after "--" even
  // "--keys" counts as a stray word.
  const Case cases[] = {
      {{}, "--seconds is needed"},
      {{"--seconds", "0"}, "--seconds is needed"},
      {{"--seconds", "-1"}, "cannot use --seconds -1"},
      {{"--seconds", "5x"}, "cannot use --seconds 5x"},
      {{"--seconds="}, "cannot use --seconds "},
      {{"--seconds", "99999999999"}, "cannot use --seconds 99999999999"},
      {{"--seconds", "5", "--spot", "1,2,3,4"}, "cannot use --spot 1,2,3,4"},
      {{"--seconds", "5", "--window", "a=b", "--spot", "1,2,3"}, "cannot use --spot 1,2,3"},
      {{"--seconds", "5", "--window", "Kadenzo"}, "cannot use --window Kadenzo"},
      {{"--seconds", "5", "--window", "=Kadenzo"}, "cannot use --window =Kadenzo"},
      {{"--seconds", "5", "--window", "app="}, "cannot use --window app="},
      {{"--seconds", "5", "--keys", "3", "--key-interval-us", "500"},
       "keys need a --window to go to and a --key-interval-us"},
      {{"--seconds", "5", "--window", "a=b", "--keys", "3"},
       "keys need a --window to go to and a --key-interval-us"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "5", "--window"}, "--window needs a value"},
      {{"--seconds", "5", "--colour", "red"}, "unknown or ambiguous option --colour"},
      {{"--seconds", "5", "--key", "3"}, "unknown or ambiguous option --key"},
      {{"-s", "5"}, "unknown or ambiguous option -s"},
      {{"-xy"}, "unknown or ambiguous option -x"},
      {{"--seconds", "5", "stray"}, "no option before stray"},
      {{"--seconds", "5", "--", "--keys", "3"}, "no option before --keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ParsedOptions parsed = ParseObserverOptions(c.arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, c.error);
  }
}

// getopt keeps where it stopped in globals: a scan left in the middle of a word or of the
// arguments must not carry over into the next.
TEST(ParseObserverOptions, StartsAfreshAfterAScanThatStoppedHalfWay) {
  // The first scan stops with "y" unread inside its word, the second at "stray" with "--keys"
  // still to come.
  for (const std::vector<std::string>& stopped :
       {std::vector<std::string>{"-xy"}, {"--seconds", "5", "stray", "--keys"}}) {
    SCOPED_TRACE(::testing::PrintToString(stopped));
    // This parse has to fail, or the one after it would not follow a half-finished scan.
    ASSERT_FALSE(ParseObserverOptions(stopped).options);
    // 7 occurs in neither stopped scan, so it can come only from these arguments.
    const ParsedOptions parsed = ParseObserverOptions({"--seconds", "7"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->seconds, 7);
  }
}
