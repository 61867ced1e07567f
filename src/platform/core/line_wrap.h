#pragma once
// Text broken greedily into lines of a given width at the places where Japanese text may break.
// Each backend measures with its own font, so the width of a piece of text is the caller's to
// tell.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using TextWidth = std::function<int(std::string_view text)>;

// The lines of text, each at most width wide wherever the breaks allow; the text's own newlines
// are kept. A word wider than the whole width is cut between its characters.
std::vector<std::string> WrapText(std::string_view text, int width, const TextWidth& widthOf);
