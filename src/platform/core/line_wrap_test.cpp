/*
 * Checks WrapText with a measure that counts characters instead of asking a font, so the expected
 * lines can be verified by counting.
 */
#include "platform/core/line_wrap.h"

#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace {

// Every character one unit wide, whether full or half width.
int CharacterCount(std::string_view text) {
  int count = 0;
  // Counts the bytes that are not continuation bytes, so 回目 measures 2 although it has 6 bytes.
  for (char byte : text) {
    count += IsContinuationByte(byte) ? 0 : 1;
  }
  return count;
}

TEST(LineWrapTest, FillsEachLineUpToTheWidthAtABreak) {
  struct Case {
    const char* name;
    std::string_view text;
    int width;
    std::vector<std::string> lines;
  };
  // In "直近10回の平均" at width 3, the first line stops after two characters, since the next break
  // comes only after 10回, at five. In "ボタンを押します。" at width 8, す would fit, but it goes down with
  // the 。 that may not start a line.
  const Case cases[] = {
      {"the help text's own counter",
       "最初の押下で計測が始まり、2 回目からテンポ",
       14,
       {"最初の押下で計測が始まり、", "2 回目からテンポ"}},
      {"a counter without a space", "直近10回の平均", 3, {"直近", "10回", "の平均"}},
      {"punctuation stays on the line", "ボタンを押します。", 8, {"ボタンを押しま", "す。"}},
      {"an opening bracket goes down", "ランプを「1 拍目」に", 6, {"ランプを", "「1 拍目」", "に"}},
      {"a space at a break is dropped", "Enter キーを押す", 7, {"Enter", "キーを押す"}},
      {"spaces inside a line stay", "Enter キー", 8, {"Enter キー"}},
      {"trailing spaces need no room", "あいう  ", 3, {"あいう"}},
      {"stray bytes before trailing spaces stay", "あ \x9B\x9E ", 5, {"あ \x9B\x9E"}},
      {"newlines are kept", "あい\n\nう\n", 10, {"あい", "", "う", ""}},
      {"a carriage return is no character", "あい\r\nう", 2, {"あい", "う"}},
      {"a word wider than the line is cut", "Kadenzo です", 3, {"Kad", "enz", "o で", "す"}},
      {"no width at all", "あい", 0, {"あ", "い"}},
      {"nothing", "", 5, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WrapText(c.text, c.width, &CharacterCount), c.lines);
  }
}

}  // namespace
