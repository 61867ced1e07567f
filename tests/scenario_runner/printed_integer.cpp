/*
 * Checks the form of the text first, then its range, since from_chars alone would accept "007" and
 * "-0" but does refuse 2147483648.
 */
#include "printed_integer.h"

#include <charconv>

bool PrintedByPercentD(const std::string& text) {
  const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  if (text.size() == digits || text == "-0" || (text[digits] == '0' && text.size() > digits + 1) ||
      text.find_first_not_of("0123456789", digits) != std::string::npos) {
    return false;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}
