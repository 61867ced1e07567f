#pragma once
// Where a paragraph of Japanese text may be broken into lines, by the usual kinsoku rules: not
// before closing marks, not after opening ones, not inside a Latin word or a number, not between a
// number and its counter; elsewhere between any two characters, and at spaces.

#include <cstddef>
#include <string_view>
#include <vector>

struct LineBreak {
  // The line before the break ends at this byte, and the next one starts at that one; the spaces
  // between show on neither.
  std::size_t end;
  std::size_t next;
};

// The breaks of one paragraph (text without a newline), in order.
std::vector<LineBreak> FindLineBreaks(std::string_view paragraph);
