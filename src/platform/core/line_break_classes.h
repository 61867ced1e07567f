#pragma once
// How each character behaves where Japanese text is broken into lines: the marks that may not
// start a line or end one, the characters of Latin words and numbers, and the counters and units
// that stay with the number before them.

#include <cstddef>
#include <string_view>

// Closing brackets, punctuation, small kana, the long vowel mark and the like: never first on a
// line.
bool IsClosingCharacter(char32_t character);
// Opening brackets and the signs written before a number: never last on a line.
bool IsOpeningCharacter(char32_t character);
// A letter, digit or mark of a Latin word or number, which breaks only at spaces.
bool IsWordCharacter(char32_t character);
bool IsDigit(char32_t character);
// A space where a line may end; it is not shown at either end of the line.
bool IsBreakingSpace(char32_t character);
// Leaders and dashes that are one mark when doubled (……, ――).
bool IsInseparable(char32_t character);

// The length in bytes of the counter or unit that text starts with (回目, 拍, 秒, BPM, ...), or 0.
std::size_t CounterLength(std::string_view text);
