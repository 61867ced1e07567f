/*
 * Turns the list's text into a map from script name to line number to reason, and looks a script
 * up in it. Parsing goes on after a bad line, so one pass collects an error for each, numbered
 * from 1 with blank and comment lines counted.
 */
#include "known_differences.h"

#include <charconv>

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string_view FileName(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

KnownDifferences ParseKnownDifferences(std::string_view text) {
  KnownDifferences differences;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // Without a final newline, end is npos and the rest is emptied, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line[0] == '#') {
      continue;
    }
    const auto colon = line.find(':');
    const auto blank = line.find(' ');
    int scriptLine = 0;
    // The digits must fill the gap between colon and blank: "17x" stops at the x. "reset.scn:
    // reason" and a number too large for int leave scriptLine at 0, which the last test refuses.
    const bool read =
        colon != std::string_view::npos && blank != std::string_view::npos && colon < blank &&
        std::from_chars(line.data() + colon + 1, line.data() + blank, scriptLine).ptr ==
            line.data() + blank &&
        scriptLine > 0;
    const std::string_view reason = read ? Trimmed(line.substr(blank)) : std::string_view();
    if (!read || reason.empty()) {
      differences.errors.push_back(std::to_string(number) +
                                   ": expected FILE.scn:LINE and the reason");
      continue;
    }
    // A line listed twice keeps its later reason.
    differences.lines[std::string(line.substr(0, colon))][scriptLine] = std::string(reason);
  }
  return differences;
}

const std::map<int, std::string>* DifferencesOf(const KnownDifferences& differences,
                                                std::string_view path) {
  const auto found = differences.lines.find(FileName(path));
  return found == differences.lines.end() ? nullptr : &found->second;
}
