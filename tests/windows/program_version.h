#pragma once
// The program's version block in standard types, for a test that includes the system's headers.

#include <array>
#include <string>
#include <utility>
#include <vector>

struct ProgramVersion {
  std::array<unsigned, 4> file;
  std::array<unsigned, 4> product;
  std::vector<std::pair<std::string, std::string>> strings;
};

ProgramVersion ProgramVersionBlock();
