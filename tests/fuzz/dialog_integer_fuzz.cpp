// Fuzzes the read-back's integer rule against a reference written again from the rule's words,
// on any bytes: invalid UTF-8 and very long text included. Any disagreement stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/dialog_integer.h"

namespace {

// "Only its first 31 characters are considered": a character begins at every byte that is not
// a UTF-8 continuation byte (10xxxxxx).
std::string FirstCharacters(std::string_view text, int count) {
  std::string kept;
  int seen = 0;
  for (const char byte : text) {
    const bool starts = (static_cast<unsigned char>(byte) >> 6) != 0b10;
    if (starts && ++seen > count) {
      break;
    }
    kept += byte;
  }
  return kept;
}

// "Any number of spaces and tabs, an optional plus or minus sign, one or more ASCII digits 0 to
// 9, and any number of spaces and tabs, and nothing else." Beyond the 32-bit range, clamped;
// zero only when the first character after the leading blanks is the digit 0.
std::optional<std::int32_t> Reference(std::string_view input) {
  const std::string text = FirstCharacters(input, 31);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  const char first = i < text.size() ? text[i] : '\0';
  bool minus = false;
  if (first == '+' || first == '-') {
    minus = first == '-';
    ++i;
  }
  std::string digits;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    digits += text[i++];
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  if (digits.empty() || i != text.size())
    return std::nullopt;

  const std::size_t nonZero = digits.find_first_not_of('0');
  if (nonZero == std::string::npos) {
    if (first != '0')
      return std::nullopt;
    return 0;
  }
  // Compare the magnitude with the limit as decimal strings, so no arithmetic can overflow.
  const std::string magnitude = digits.substr(nonZero);
  const std::string limit = minus ? "2147483648" : "2147483647";
  const bool beyond =
      magnitude.size() > limit.size() || (magnitude.size() == limit.size() && magnitude > limit);
  if (beyond)
    return minus ? INT32_MIN : INT32_MAX;
  const long long value = std::stoll(magnitude);
  return static_cast<std::int32_t>(minus ? -value : value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto expected = Reference(text);
  const auto found = ParseDialogInteger(text);
  if (expected != found) {
    std::fprintf(stderr, "rule and reference differ: %s against %s\n",
                 found ? std::to_string(*found).c_str() : "refused",
                 expected ? std::to_string(*expected).c_str() : "refused");
    std::abort();
  }
  return 0;
}
