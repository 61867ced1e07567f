/*
 * Checks FindLineBreaks against a table of paragraphs. Marked turns the byte offsets into a string
 * with bars, so a missing break, an extra one or a wrongly dropped space all show up as a plain
 * difference between two strings.
 */
#include "platform/core/line_breaks.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The paragraph with each break shown as "|" in place of the spaces it drops.
std::string Marked(std::string_view paragraph) {
  std::string marked;
  std::size_t from = 0;
  // Each piece runs from the last break's next to this one's end, which is how the spaces at a
  // break vanish.
  for (const LineBreak& at : FindLineBreaks(paragraph)) {
    marked.append(paragraph.substr(from, at.end - from)).append("|");
    from = at.next;
  }
  // Adds what follows the last break, which is the whole paragraph when there are no breaks.
  return marked.append(paragraph.substr(from));
}

TEST(LineBreaksTest, BreaksWhereJapaneseTextMayBreak) {
  struct Case {
    const char* name;
    std::string_view paragraph;
    std::string_view marked;
  };
  // A space kept in the expected text means that no break falls there: "2 回目" keeps its space,
  // while "手順 2 で" loses both. The rows with invalid UTF-8 expect a break around each stray byte,
  // so the byte 0xA0 must not act as the no-break space of that code, which would bind to its
  // neighbour.
  const Case cases[] = {
      {"between kana and kanji", "計測が始まり", "計|測|が|始|ま|り"},
      {"the help text's own counter", "始まり、2 回目から", "始|ま|り、|2 回目|か|ら"},
      {"a counter without a space", "直近10回の平均", "直|近|10回|の|平|均"},
      {"a counter of one kanji", "1 拍の間隔", "1 拍|の|間|隔"},
      {"a two-kanji counter", "3 小節目へ", "3 小節目|へ"},
      {"full-width digits", "１０回目", "１０回目"},
      {"a Latin unit", "120 BPM で", "120 BPM|で"},
      {"a Latin unit only as a whole word", "2 msg", "2|msg"},
      {"a per cent sign", "50 % です", "50 %|で|す"},
      {"a number before no counter", "手順 2 で", "手|順|2|で"},
      {"closing punctuation", "押します。最初、", "押|し|ま|す。|最|初、"},
      {"small kana and the long vowel", "ちょっとビート", "ちょっ|と|ビー|ト"},
      {"small katakana", "メニュー", "メ|ニュー"},
      {"middle dot and marks", "テンポ・ランプ！？", "テ|ン|ポ・|ラ|ン|プ！？"},
      {"brackets", "は「ビート」を", "は|「ビー|ト」|を"},
      {"brackets in a row", "「2/x」「3/x」", "「2/x」|「3/x」"},
      {"Latin words", "Enter キーを", "Enter|キー|を"},
      {"a Latin word without a space", "Kadenzoについて", "Kadenzo|に|つ|い|て"},
      {"Latin brackets after a space", "テンポ (BPM) と", "テ|ン|ポ|(BPM)|と"},
      {"spaces between words", "press  it now", "press|it|now"},
      {"an ideographic space", "終了\u3000する", "終|了|す|る"},
      {"leading spaces stay", "  あい", "  あ|い"},
      {"a doubled leader", "待つ……と", "待|つ……|と"},
      {"a doubled dash", "はい――いいえ", "は|い|――|い|い|え"},
      {"bytes that are no characters", "あ\xFF\xFEい", "あ|\xFF|\xFE|い"},
      {"a space spelt too long is no space", "あ\xC0\xA0い", "あ|\xC0|\xA0|い"},
      {"a surrogate is no character", "あ\xED\xA0\x80", "あ|\xED|\xA0|\x80"},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Marked(c.paragraph), c.marked);
  }
}

}  // namespace
