#pragma once
// The checks a script can make of what the window shows. Each compares one thing and returns
// what it expected and what it found, or nothing when they agree.

#include <optional>
#include <string>
#include <vector>

struct ExpectState {
  int helpCommandsSeen = 0;              // help commands already accounted for by an expectation
  std::optional<long> markedResidentKb;  // the process's resident memory at "mark-memory"
};

// The process's resident memory now, in KB.
long ResidentKb();

// words: the expectation's kind and arguments, "expect" left off.
std::optional<std::string> CheckExpectation(const std::vector<std::string>& words,
                                            ExpectState& state);
