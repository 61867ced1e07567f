/*
 * Parses in one pass from left to right. ParseDialogInteger cuts the text to its considered part,
 * then moves a single index over blanks, an optional sign and digits, and refuses the text if
 * anything but blanks is left. The helpers keep no state and work on views, so no text is copied.
 */
#include "platform/core/dialog_integer.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/core/utf8.h"

namespace {

constexpr std::size_t kCharactersConsidered = 31;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The first kCharactersConsidered characters; the rest of the text is never looked at.
std::string_view ConsideredPart(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count is compared before it grows, so the cut falls at the first byte of the 32nd
    // character.
    if (!IsContinuationByte(text[i]) && characters++ == kCharactersConsidered) {
      return text.substr(0, i);
    }
  }
  return text;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) {
    ++at;
  }
  return at;
}

}  // namespace

std::optional<std::int32_t> ParseDialogInteger(std::string_view utf8Text) {
  const std::string_view text = ConsideredPart(utf8Text);
  std::size_t at = SkipBlanks(text, 0);
  // Read before the sign is skipped, so "-0" leaves it false and is refused below, while "000"
  // gives 0.
  const bool zeroWritten = at < text.size() && text[at] == '0';
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at++] == '-';
  }
  const std::size_t digitsStart = at;
  // The magnitude saturates just above the 32-bit range, which is all the clamping needs.
  constexpr std::int64_t kSaturated = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    // The cap is 2147483649, so even the negated value, -2147483649, still lies below the minimum
    // and clamps to it.
    magnitude = std::min(magnitude * 10 + (text[at] - '0'), kSaturated);
  }
  if (at == digitsStart || SkipBlanks(text, at) != text.size()) {
    return std::nullopt;
  }
  if (magnitude == 0 && !zeroWritten) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
