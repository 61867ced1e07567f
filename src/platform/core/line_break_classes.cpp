/*
 * Sorts characters into classes for line breaking and measures a counter at the start of a text.
 * The predicates take decoded code points and either search a fixed set or test ranges, while
 * CounterLength compares UTF-8 bytes. The classes overlap: … is both closing and inseparable, and
 * % is both closing and a word character, so the order in which a caller asks matters.
 */
#include "platform/core/line_break_classes.h"

namespace {

constexpr std::u32string_view kClosing =
    U"、。，．・：；？！‼⁇⁈⁉ー〜～゛゜ヽヾゝゞ々〻゠…‥"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"）］｝〕〉》」』】〙〗〟’”｠»｡｣､･ｧｨｩｪｫｬｭｮｯｰﾞﾟ％‰℃°′″)]}.,:;!?%";
constexpr std::u32string_view kOpening = U"（［｛〔〈《「『【〘〖〝‘“｟«｢([{¥￥＄£€";
constexpr std::u32string_view kInseparable = U"…‥―—";
constexpr std::u32string_view kBreakingSpaces = U" \t\r\u3000";

// Longest first where one begins another (回目 before 回).
constexpr std::string_view kCounters[] = {
    "回目", "回",   "拍目", "拍子", "拍",   "小節目", "小節", "ミリ秒", "秒",   "分",   "時間",
    "時",   "日目", "日",   "週間", "週",   "か月",   "ヶ月", "カ月",   "月",   "年目", "年",
    "個目", "個",   "つ目", "つ",   "人目", "人",     "番目", "番",     "曲目", "曲",   "行目",
    "行",   "度目", "度",   "件",   "倍",   "歳",     "円",   "本",     "枚",   "台",   "階",
    "割",   "点",   "位",   "号",   "名",   "文字",   "桁",
};
// Units in Latin letters, which are units only as whole words: "ms" but not the start of "msg".
constexpr std::string_view kLatinUnits[] = {"BPM", "bpm", "ms", "kHz", "Hz", "dB", "px", "pt"};

bool IsOneOf(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

bool IsAsciiLetter(char text) {
  return (text >= 'A' && text <= 'Z') || (text >= 'a' && text <= 'z');
}

// Refuses a word that runs on in ASCII letters: "msg" starts with "ms", but g follows. The size is
// compared first, so the index stays inside the text.
bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.starts_with(word) &&
         (text.size() == word.size() || !IsAsciiLetter(text[word.size()]));
}

}  // namespace

bool IsClosingCharacter(char32_t character) {
  return IsOneOf(character, kClosing);
}

bool IsOpeningCharacter(char32_t character) {
  return IsOneOf(character, kOpening);
}

bool IsDigit(char32_t character) {
  return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

bool IsWordCharacter(char32_t character) {
  // Takes in ASCII punctuation as well as letters, so "2/x" holds together. The space is left out,
  // but the no-break space 0xA0 below counts as a word character and so joins its neighbours.
  const bool ascii = character > U' ' && character < 0x7F;
  const bool latinLetter = character >= 0xC0 && character < 0x250;
  const bool fullWidthLetter =
      (character >= U'Ａ' && character <= U'Ｚ') || (character >= U'ａ' && character <= U'ｚ');
  return ascii || latinLetter || fullWidthLetter || IsDigit(character) || character == 0xA0;
}

bool IsBreakingSpace(char32_t character) {
  return IsOneOf(character, kBreakingSpaces);
}

bool IsInseparable(char32_t character) {
  return IsOneOf(character, kInseparable);
}

std::size_t CounterLength(std::string_view text) {
  // The first match wins, so the table's order decides: "回目から" gives the 6 bytes of 回目, not the 3
  // of 回.
  for (std::string_view counter : kCounters) {
    if (text.starts_with(counter)) {
      return counter.size();
    }
  }
  for (std::string_view unit : kLatinUnits) {
    if (StartsWithWord(text, unit)) {
      return unit.size();
    }
  }
  return 0;
}
