#pragma once
// The one fact of UTF-8 that the platform needs to cut text at a character boundary.

// A byte that continues a character rather than starting one.
constexpr bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
