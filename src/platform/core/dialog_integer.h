#pragma once
// The rule by which a dialog box's text reads back as an integer: blanks, an optional sign, ASCII
// digits and blanks, within the first 31 characters; values beyond 32 bits are clamped; zero only
// when written with a leading 0.

#include <cstdint>
#include <optional>
#include <string_view>

// utf8Text may hold any bytes; a character is a UTF-8 lead byte with its continuation bytes.
std::optional<std::int32_t> ParseDialogInteger(std::string_view utf8Text);
