/*
 * Checks ParseScript from script text to the resulting commands and error messages. The first
 * group covers splitting, quoting and line numbers, the second repeat blocks, the third tables and
 * their nesting. Scripts that must read are compared by words, line numbers or table rows; scripts
 * that must not read go through one shared helper, which also demands that a single mistake gives
 * a single error.
 */
#include "script.h"

#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

// A script that does not read, and the one error it is reported with.
struct ErrorCase {
  std::string text;
  std::string error;
};

// Compares the whole message, line number included, so rewording an error in script.cpp means
// changing the cases here.
void ExpectOneErrorEach(std::span<const ErrorCase> cases) {
  for (const ErrorCase& c : cases) {
    const Script script = ParseScript(c.text);
    // Checked before errors[0] is read. A failure leaves this helper at once, so the remaining
    // cases are not run.
    ASSERT_EQ(script.errors.size(), 1u) << c.text;
    EXPECT_EQ(script.errors[0], c.error);
  }
}

TEST(ScriptTest, SplitsWordsAndQuotedStrings) {
  struct Case {
    std::string line;
    Words words;
  };
  // Covers both kinds of blank, escapes, an empty string, a # inside quotes and the carriage
  // return that a CRLF file leaves at the end of a line. In the raw strings the backslashes are
  // those the script itself holds.
  const Case cases[] = {
      {"wait 500", {"wait", "500"}},
      {"  click\t1011   # the beat button", {"click", "1011"}},
      {"type \"テンポ 120\"", {"type", "テンポ 120"}},
      {R"(type "say \"hi\" \\ bye")", {"type", R"(say "hi" \ bye)"}},
      {R"(paste "120\r\n60")", {"paste", "120\r\n60"}},
      {R"(paste "\\n")", {"paste", R"(\n)"}},
      {"type \"\"", {"type", ""}},
      {"type \"#not a comment\"", {"type", "#not a comment"}},
      {"expect message \"a\" \"b\" error", {"expect", "message", "a", "b", "error"}},
      {"close\r", {"close"}},
  };
  for (const Case& c : cases) {
    const Script script = ParseScript(c.line);
    // The streamed errors[0] is evaluated only when the assertion fails, and then there is an
    // error to show.
    ASSERT_TRUE(script.errors.empty()) << c.line << ": " << script.errors[0];
    ASSERT_EQ(script.lines.size(), 1u) << c.line;
    EXPECT_EQ(script.lines[0].words, c.words) << c.line;
  }
}

TEST(ScriptTest, ReportsBadLinesWithTheirNumbers) {
  const ErrorCase cases[] = {
      {"bogus 1", "1: unknown command \"bogus\""},
      {"\n\nexpect colour 1", "3: unknown expectation \"colour\""},
      {"wait", "1: \"wait\" takes 1 argument(s), not 0"},
      {"expect text 1001", "1: \"expect text\" takes 2 argument(s), not 1"},
      {"type \"open", "1: unterminated string or bad escape"},
      {"type \"\\t\"", "1: unterminated string or bad escape"},
      {"type \"\\0\"", "1: unterminated string or bad escape"},
      {"type \"a\\", "1: unterminated string or bad escape"},
      {"wait 1\nstart 5", "2: \"start\" must come before any other command"},
  };
  ExpectOneErrorEach(cases);
}

TEST(ScriptTest, KeepsLineNumbersPastCommentsAndBlanks) {
  const Script script = ParseScript("# opening\n\nstart 5\n  # note\nclick 1011\n");
  ASSERT_TRUE(script.errors.empty());
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].number, 3);
  EXPECT_EQ(script.lines[1].number, 5);
}

}  // namespace

namespace {

// Lines made by unrolling keep the number they have in the text, so this list shows both how often
// each ran and in which order.
std::vector<int> LineNumbers(const Script& script) {
  std::vector<int> numbers;
  for (const ScriptLine& line : script.lines) {
    numbers.push_back(line.number);
  }
  return numbers;
}

TEST(ScriptTest, UnrollsRepeatBlocksKeepingTheirLineNumbers) {
  const Script script = ParseScript("repeat 2\nwait 1\nrepeat 3\nkey Return\nend\nend\nclose\n");
  ASSERT_TRUE(script.errors.empty());
  EXPECT_EQ(LineNumbers(script), (std::vector<int>{2, 4, 4, 4, 2, 4, 4, 4, 7}));
}

TEST(ScriptTest, ReportsRepeatsThatDoNotClose) {
  // With "repeat 0" the block must still open, or its "end" would add a second error.
  const ErrorCase cases[] = {
      {"repeat 2\nwait 1", "1: \"repeat\" without \"end\""},
      {"end", "1: \"end\" without \"repeat\" or \"table\""},
      {"repeat 0\nend", "1: \"repeat\" takes a count of 1 or more, not 0"},
      {"repeat x\nend", "1: \"repeat\" takes a count of 1 or more, not x"},
  };
  ExpectOneErrorEach(cases);
}

}  // namespace

namespace {

TEST(ScriptTest, RunsATableBodyOncePerRowWithItsValues) {
  const Script script = ParseScript(
      "table text leave\n"
      "row \"3/x\" Tab\n"
      "row \"\" Return\n"
      "each\n"
      "  fill 1024 $text\n"
      "  key $leave\n"
      "  expect text 1024 $text\n"
      "end\n"
      "close\n");
  ASSERT_TRUE(script.errors.empty()) << script.errors[0];
  // The second row's empty string must arrive as a word of its own, or "fill" would be left with
  // one argument.
  const std::vector<Words> words = {{"fill", "1024", "3/x"},
                                    {"key", "Tab"},
                                    {"expect", "text", "1024", "3/x"},
                                    {"fill", "1024", ""},
                                    {"key", "Return"},
                                    {"expect", "text", "1024", ""},
                                    {"close"}};
  ASSERT_EQ(script.lines.size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(script.lines[i].words, words[i]) << "line " << i;
  }
  EXPECT_EQ(LineNumbers(script), (std::vector<int>{5, 6, 7, 5, 6, 7, 9}));
  EXPECT_EQ(script.lines[0].rows, std::vector<int>{2});
  EXPECT_EQ(script.lines[3].rows, std::vector<int>{3});
  EXPECT_TRUE(script.lines[6].rows.empty());
}

TEST(ScriptTest, NestedTablesNameTheirRowsOutermostFirst) {
  const Script script = ParseScript(
      "table a\nrow 10\nrow 20\neach\ntable b\nrow x\neach\nrepeat 2\nkey $b\nwait $a\nend\n"
      "end\nend\n");
  ASSERT_TRUE(script.errors.empty()) << script.errors[0];
  // Two lines, repeated twice for the one row of the inner table, make 4, and the two outer rows
  // make 8. Index 4 is therefore the first line for the outer row 20.
  ASSERT_EQ(script.lines.size(), 8u);
  EXPECT_EQ(script.lines[4].words, (Words{"key", "x"}));
  // $a is no column of the inner table, so it has to survive that table's closing to be filled in
  // by the outer one.
  EXPECT_EQ(script.lines[5].words, (Words{"wait", "20"}));
  EXPECT_EQ(script.lines[5].rows, (std::vector<int>{3, 6}));
}

TEST(ScriptTest, ReportsTablesThatDoNotRead) {
  // A bare "table" fails the word count and opens no block. A row of the wrong length is dropped
  // while its table stays open, so the "each" and "end" after it add no errors.
  const ErrorCase cases[] = {
      {"table", "1: \"table\" takes 1 or more words"},
      {"table a b\nrow 1\neach\nend", "2: a row of this table has 2 value(s), not 1"},
      {"table a\nwait 1\neach\nend", "2: a table lists its rows, then \"each\""},
      {"row 1", "1: \"row\" outside a table's head"},
      {"each", "1: \"each\" without \"table\""},
      {"table a\nrow 1\neach\nwait 1", "1: \"table\" without \"end\""},
      {"wait $nothing", "1: no table has a column nothing"},
  };
  ExpectOneErrorEach(cases);
}

}  // namespace
