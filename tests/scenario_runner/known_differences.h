#pragma once
// Where a backend's system behaves otherwise than the scenarios describe, line by line, with the
// reason. A listed line's failed expectation is reported as the known difference and not counted
// as a failure; a listed line whose expectation holds is one, so that the list cannot go stale.
//
//   # comment
//   reset.scn:17 the system's meter keeps its position inside its range

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct KnownDifferences {
  // By file name (without its folder), then line: the reason.
  std::map<std::string, std::map<int, std::string>, std::less<>> lines;
  std::vector<std::string> errors;  // "LINE: what is wrong"
};

KnownDifferences ParseKnownDifferences(std::string_view text);

// The known differences of the script at path; none when the file name is not listed.
const std::map<int, std::string>* DifferencesOf(const KnownDifferences& differences,
                                                std::string_view path);
