#pragma once
// The names a script may give a control, command or timer instead of its number: the program's
// resource names (IDC_BEAT, ID_PROGRAM_EXIT, ID_TIMER_BEAT) and the platform's (IDOK, SC_CLOSE).

#include <optional>
#include <string>

// The number that word names, or the number it is; nothing for any other word.
std::optional<long long> ParseId(const std::string& word);
