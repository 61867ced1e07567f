#pragma once
// The dialog font's measures, taken in the page: every window of the program has the one font
// the page's style sheet gives its windows.

#include <string>

namespace web_widgets {

int DialogTextWidth(const std::string& text);
// The average width of a Latin letter, rounded.
int AverageCharacterWidth();

}  // namespace web_widgets
