/*
 * Fills lines greedily, measuring with the caller's function. WrapText splits the text at newlines
 * and hands each paragraph to WrapParagraph, which appends to one shared list of lines. That takes
 * the farthest break that fits, and turns to CutToFit only when not even the first one does.
 */
#include "platform/core/line_wrap.h"

#include <algorithm>

#include "platform/core/line_break_classes.h"
#include "platform/core/line_breaks.h"
#include "platform/core/utf8.h"

namespace {

std::string_view WithoutTrailingSpaces(std::string_view text) {
  std::size_t end = 0;
  // Reads forward by whole characters, because a single byte does not tell whether it is part of
  // the three-byte ideographic space.
  for (std::size_t at = 0; at < text.size();) {
    if (!IsBreakingSpace(ReadCharacter(text, at))) {
      end = at;
    }
  }
  return text.substr(0, end);
}

// The longest start of text that fits width, but at least one character: where a word wider
// than the line has to be cut.
std::size_t CutToFit(std::string_view text, int width, const TextWidth& widthOf) {
  std::size_t cut = 0;
  // The first character is taken unmeasured, so even a width of 0 moves the caller's loop forward.
  ReadCharacter(text, cut);
  for (std::size_t next = cut; next < text.size(); cut = next) {
    ReadCharacter(text, next);
    if (widthOf(text.substr(0, next)) > width) {
      break;
    }
  }
  return cut;
}

void WrapParagraph(std::string_view paragraph, int width, const TextWidth& widthOf,
                   std::vector<std::string>& lines) {
  paragraph = WithoutTrailingSpaces(paragraph);
  if (paragraph.empty()) {
    // An empty paragraph still makes a line, which keeps blank lines in the text.
    lines.emplace_back();
    return;
  }
  const std::vector<LineBreak> breaks = FindLineBreaks(paragraph);
  auto next = breaks.begin();
  std::size_t start = 0;
  const auto fits = [&](std::size_t end) {
    return widthOf(paragraph.substr(start, end - start)) <= width;
  };
  while (start < paragraph.size()) {
    // After a cut inside a word, the breaks behind the cut are gone by.
    while (next != breaks.end() && next->end <= start) {
      ++next;
    }
    const LineBreak* farthest = nullptr;
    // Stops at the first break that does not fit and leaves next there, as a candidate for the
    // following line. This relies on a longer piece never measuring narrower.
    for (; next != breaks.end() && fits(next->end); ++next) {
      farthest = &*next;
    }
    // Reaching the last break is not enough: the piece behind it must fit too, or the line ends at
    // farthest.
    if (next == breaks.end() && fits(paragraph.size())) {
      lines.emplace_back(paragraph.substr(start));
      return;
    }
    const std::size_t end =
        farthest ? farthest->end : start + CutToFit(paragraph.substr(start), width, widthOf);
    lines.emplace_back(paragraph.substr(start, end - start));
    // A break skips its spaces; a cut drops nothing and goes on at the very next character.
    start = farthest ? farthest->next : end;
  }
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, const TextWidth& widthOf) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    WrapParagraph(text.substr(start, end - start), width, widthOf, lines);
    if (end == text.size()) {
      return lines;
    }
    start = end + 1;
  }
}
