/*
 * Turns spot text into rectangles, puts one box round them and compares two images within a spot,
 * with spots and image boxes in the same coordinates.
 */
#include "spots.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::uint32_t kColourBits = 0xffffff;

}  // namespace

std::optional<Rect> ParseRect(std::string_view text) {
  int values[4];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') {
        return std::nullopt;
      }
      ++at;
    }
    // from_chars accepts a minus sign but no leading space or plus, and reports a number too large
    // for int.
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc()) {
      return std::nullopt;
    }
    at = next;
  }
  // Text left after the fourth number is refused, as in "1,2,3,4,".
  if (at != end || values[2] <= 0 || values[3] <= 0) {
    return std::nullopt;
  }
  return Rect{values[0], values[1], values[2], values[3]};
}

Rect BoundingBox(const std::vector<Rect>& rects) {
  if (rects.empty()) {
    return {};
  }
  int left = rects.front().x;
  int top = rects.front().y;
  int right = left + rects.front().width;
  int bottom = top + rects.front().height;
  for (const Rect& rect : rects) {
    left = std::min(left, rect.x);
    top = std::min(top, rect.y);
    right = std::max(right, rect.x + rect.width);
    bottom = std::max(bottom, rect.y + rect.height);
  }
  return {left, top, right - left, bottom - top};
}

bool Intersects(const Rect& a, const Rect& b) {
  // Strict comparisons keep touching edges apart: x 10 with width 5 ends before 15.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool SpotDiffers(const Image& a, const Image& b, const Rect& spot) {
  for (int y = spot.y; y < spot.y + spot.height; ++y) {
    for (int x = spot.x; x < spot.x + spot.width; ++x) {
      const auto at = [x, y](const Image& image) {
        // In a box at (10, 20) that is 4 wide, pixel (12, 21) has index 1 × 4 + 2 = 6.
        const auto index =
            static_cast<std::size_t>((y - image.box.y) * image.box.width + (x - image.box.x));
        return image.pixels.at(index) & kColourBits;
      };
      if (at(a) != at(b)) {
        return true;
      }
    }
  }
  return false;
}
