/*
 * Finds the breaks in three passes: it decodes the paragraph into characters with their byte
 * ranges, marks those that belong to a number's counter, and then tests each non-space character
 * against the one before it. The characters and the marks share one index. Breaks come out in
 * ascending order, and spaces at either end of the paragraph yield none.
 */
#include "platform/core/line_breaks.h"

#include <optional>

#include "platform/core/line_break_classes.h"
#include "platform/core/utf8.h"

namespace {

struct Character {
  char32_t code;
  std::size_t begin;
  std::size_t end;
};

std::vector<Character> ReadCharacters(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    const char32_t code = ReadCharacter(text, at);
    characters.push_back({code, begin, at});
  }
  return characters;
}

// For each character, whether it belongs to the counter of the number before it ("2 回目", "10回"),
// so that no line starts with it.
std::vector<bool> CountersOfNumbers(std::string_view text,
                                    const std::vector<Character>& characters) {
  std::vector<bool> counted(characters.size(), false);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // In a run of digits only the last one finds the counter: in "10回" the 1 looks at "0回" and
    // gets length 0, then the 0 marks 回.
    if (!IsDigit(characters[i].code)) {
      continue;
    }
    std::size_t first = i + 1;
    while (first < characters.size() && IsBreakingSpace(characters[first].code)) {
      ++first;
    }
    // Only spaces follow this digit, so no later digit can exist either.
    if (first == characters.size()) {
      break;
    }
    const std::size_t counterEnd =
        characters[first].begin + CounterLength(text.substr(characters[first].begin));
    for (std::size_t k = first; k < characters.size() && characters[k].begin < counterEnd; ++k) {
      counted[k] = true;
    }
  }
  return counted;
}

bool MayBreakBetween(char32_t before, char32_t after, bool spaced) {
  // Tested before the spaces, so "50 %" holds together in spite of its space. The tests after the
  // spaced one bind only characters that touch.
  if (IsClosingCharacter(after) || IsOpeningCharacter(before)) {
    return false;
  }
  if (spaced) {
    return true;
  }
  if (IsInseparable(before) && IsInseparable(after)) {
    return false;
  }
  return !(IsWordCharacter(before) && IsWordCharacter(after));
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::string_view paragraph) {
  const std::vector<Character> characters = ReadCharacters(paragraph);
  const std::vector<bool> counted = CountersOfNumbers(paragraph, characters);
  std::vector<LineBreak> breaks;
  std::optional<std::size_t> previous;  // the last character that is not a space
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (IsBreakingSpace(characters[i].code)) {
      continue;
    }
    if (previous && !counted[i] &&
        MayBreakBetween(characters[*previous].code, characters[i].code, i > *previous + 1)) {
      // Spans the spaces between the two characters: "press  it" gives end 5 and next 7. Without
      // spaces both are equal.
      breaks.push_back({characters[*previous].end, characters[i].begin});
    }
    previous = i;
  }
  return breaks;
}
