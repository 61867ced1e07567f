/*
 * Reads a whole string as a decimal number; empty text, blanks, "+7", trailing characters and
 * overflow give nothing.
 */
#include <charconv>

#include "window_probe.h"

std::optional<long long> ParseNumber(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}
