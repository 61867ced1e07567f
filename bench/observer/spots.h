#pragma once
// The rectangles of a window that the observer reads back, and how it tells from their pixels
// whether each one shows its reference picture.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// "x,y,width,height", all whole numbers, width and height positive.
std::optional<Rect> ParseRect(std::string_view text);

// The smallest rectangle holding every one of rects; none for no rects.
Rect BoundingBox(const std::vector<Rect>& rects);

bool Intersects(const Rect& a, const Rect& b);

// An image read back from the server: 32-bit pixels, row after row, of the rectangle box.
struct Image {
  Rect box;
  std::vector<std::uint32_t> pixels;
};

// Whether any pixel of spot (a rectangle inside both images' box) differs between them; only the
// 24 colour bits count, whatever the server leaves in the padding byte.
bool SpotDiffers(const Image& a, const Image& b, const Rect& spot);
