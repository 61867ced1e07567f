/*
 * Parses short lists held in the code and looks scripts up by path. One test covers what a good
 * list yields, the other that each malformed line gives one error and no entry.
 */
#include "known_differences.h"

#include <gtest/gtest.h>

namespace {

TEST(KnownDifferencesTest, ReadsFileLineAndReasonAndFindsThemByFileName) {
  const KnownDifferences differences = ParseKnownDifferences(
      "# the system's own\n"
      "reset.scn:17 the meter keeps inside its range\n"
      "\n"
      "  reset.scn:20   another reason  \n"
      "menu.scn:5 Wine's own menu\n");
  EXPECT_TRUE(differences.errors.empty());
  const auto* reset = DifferencesOf(differences, "tests/scenarios/reset.scn");
  ASSERT_NE(reset, nullptr);
  // The indented line counts as well, and the blanks around its reason are gone.
  EXPECT_EQ(*reset, (std::map<int, std::string>{{17, "the meter keeps inside its range"},
                                                {20, "another reason"}}));
  // Folders are cut off at a backslash as at a slash.
  EXPECT_NE(DifferencesOf(differences, "C:\\scenarios\\menu.scn"), nullptr);
  EXPECT_EQ(DifferencesOf(differences, "opening.scn"), nullptr);
}

TEST(KnownDifferencesTest, RefusesLinesWithoutALineNumberOrAReason) {
  // In turn: no colon, no digits, no reason, line zero, and a letter after the digits.
  for (const char* text : {"reset.scn 17 reason", "reset.scn:x reason", "reset.scn:17",
                           "reset.scn:0 reason", "reset.scn:17x reason"}) {
    const KnownDifferences differences = ParseKnownDifferences(text);
    EXPECT_EQ(differences.errors.size(), 1u) << text;
    EXPECT_TRUE(differences.lines.empty()) << text;
  }
}

}  // namespace
