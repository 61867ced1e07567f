#pragma once

#include <string>

// text is what printf's "%d" prints for some int: an optional minus sign, then digits without a
// leading zero, in int's range.
bool PrintedByPercentD(const std::string& text);
