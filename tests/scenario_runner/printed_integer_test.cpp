/*
 * Runs a table of texts through PrintedByPercentD: both ends of int's range and one past each,
 * then signs, zeros, blanks and digits that are not ASCII.
 */
#include "printed_integer.h"

#include <gtest/gtest.h>

TEST(PrintedByPercentD, AcceptsWhatPrintfPrintsAndNothingElse) {
  const struct {
    const char* text;
    bool printed;
  } cases[] = {
      {"0", true},           {"7", true},           {"-7", true},           {"2147483647", true},
      {"-2147483648", true}, {"2147483648", false}, {"-2147483649", false}, {"", false},
      {"-", false},          {"-0", false},         {"007", false},         {"+7", false},
      {" 7", false},         {"7 ", false},         {"1e3", false},         {"１２", false},
  };
  for (const auto& c : cases) {
    // The quotes make an empty text or a stray blank visible in a failure.
    EXPECT_EQ(PrintedByPercentD(c.text), c.printed) << '"' << c.text << '"';
  }
}
