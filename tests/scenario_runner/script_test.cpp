#include "script.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(ScriptTest, SplitsWordsAndQuotedStrings) {
  struct Case {
    std::string line;
    Words words;
  };
  const Case cases[] = {
      {"wait 500", {"wait", "500"}},
      {"  click\t1011   # the beat button", {"click", "1011"}},
      {"type \"テンポ 120\"", {"type", "テンポ 120"}},
      {R"(type "say \"hi\" \\ bye")", {"type", R"(say "hi" \ bye)"}},
      {"type \"\"", {"type", ""}},
      {"type \"#not a comment\"", {"type", "#not a comment"}},
      {"expect message \"a\" \"b\" error", {"expect", "message", "a", "b", "error"}},
      {"close\r", {"close"}},
  };
  for (const Case& c : cases) {
    const Script script = ParseScript(c.line);
    ASSERT_TRUE(script.errors.empty()) << c.line << ": " << script.errors[0];
    ASSERT_EQ(script.lines.size(), 1u) << c.line;
    EXPECT_EQ(script.lines[0].words, c.words) << c.line;
  }
}

TEST(ScriptTest, ReportsBadLinesWithTheirNumbers) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"bogus 1", "1: unknown command \"bogus\""},
      {"\n\nexpect colour 1", "3: unknown expectation \"colour\""},
      {"wait", "1: \"wait\" takes 1 argument(s), not 0"},
      {"expect text 1001", "1: \"expect text\" takes 2 argument(s), not 1"},
      {"type \"open", "1: unterminated string or bad escape"},
      {"type \"\\n\"", "1: unterminated string or bad escape"},
      {"wait 1\nstart 5", "2: \"start\" must come before any other command"},
  };
  for (const Case& c : cases) {
    const Script script = ParseScript(c.text);
    ASSERT_EQ(script.errors.size(), 1u) << c.text;
    EXPECT_EQ(script.errors[0], c.error);
  }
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
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"repeat 2\nwait 1", "1: \"repeat\" without \"end\""},
      {"end", "1: \"end\" without \"repeat\""},
      {"repeat 0\nend", "1: \"repeat\" takes a count of 1 or more, not 0"},
      {"repeat x\nend", "1: \"repeat\" takes a count of 1 or more, not x"},
  };
  for (const Case& c : cases) {
    const Script script = ParseScript(c.text);
    ASSERT_EQ(script.errors.size(), 1u) << c.text;
    EXPECT_EQ(script.errors[0], c.error);
  }
}

}  // namespace
