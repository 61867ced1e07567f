#pragma once
// What a single-line box keeps of a text pasted or typed into it: the text up to its first line
// break or NUL, as the desktop platform's single-line edit does. "120\r\n" pasted is "120".

#include <string>
#include <string_view>

std::string SingleLineText(std::string_view text);
