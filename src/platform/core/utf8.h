#pragma once
// The facts of UTF-8 that the platform needs: where a character starts, and which one it is.

#include <cstddef>
#include <string_view>

// A byte that continues a character rather than starting one.
constexpr bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// One character of text, read from the byte at `at`, which moves past it. A byte that starts no
// well-formed character is read alone as U+FFFD, so any bytes read through to their end.
constexpr char32_t ReadCharacter(std::string_view text, std::size_t& at) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[at++]);
  const std::size_t following = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (following == 0) {
    return lead;
  }
  if (lead < 0xC0 || lead >= 0xF8 || text.size() - at < following) {
    return kReplacement;
  }
  char32_t character = lead & (0x3F >> following);
  for (std::size_t i = 0; i < following; ++i) {
    if (!IsContinuationByte(text[at + i])) {
      return kReplacement;
    }
    character = (character << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  // A character spelt in more bytes than it needs, a surrogate or beyond Unicode is none.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (character < kSmallest[following] || character > 0x10FFFF ||
      (character >= 0xD800 && character < 0xE000)) {
    return kReplacement;
  }
  at += following;
  return character;
}
