#pragma once
// Access keys: the letter after & in a control's text, which Alt with that letter presses. "&&"
// stands for an ampersand.

#include <optional>
#include <string>
#include <string_view>

// The access key of text, upper-cased; nothing when it has none.
std::optional<char> AccessKeyOf(std::string_view text);
// text as it reads, without its access marks.
std::string WithoutAccessMarks(std::string_view text);
