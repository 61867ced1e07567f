// Fuzzes the wrapping of text into lines on any bytes, invalid UTF-8 included, at widths from
// none to a few characters: it ends, keeps every character but the spaces where lines break, and
// no line is wider than the width unless it holds one character alone. Any failure stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/line_wrap.h"
#include "platform/core/utf8.h"

namespace {

constexpr int kWidestLine = 16;

// Characters as the wrapper reads them, a stray byte being one.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    ReadCharacter(text, at);
  }
  return count;
}

// The text without what a break may drop or add: spaces, tabs, carriage returns, ideographic
// spaces and newlines.
std::string Printed(std::string_view text) {
  std::string printed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == "\u3000") {
      i += 2;
    } else if (text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '\n') {
      printed += text[i];
    }
  }
  return printed;
}

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const int width = data[0] % kWidestLine;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string printed;
  for (const std::string& line : WrapText(text, width, &CharacterCount)) {
    if (CharacterCount(line) > width && CharacterCount(line) != 1) {
      Fail("a line of more than one character is wider than the width");
    }
    // Line by line: the bytes of two lines may spell a space that neither holds.
    printed += Printed(line);
  }
  if (printed != Printed(text)) {
    Fail("the lines do not hold the text's characters");
  }
  return 0;
}
