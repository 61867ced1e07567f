/*
 * Checks the spot geometry and the pixel comparison on small values worked by hand, including
 * rectangles that only touch and images that differ outside the spot or in the padding byte.
 */
#include "spots.h"

#include <gtest/gtest.h>

namespace {

bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A 4 × 2 image at (10, 20), every pixel of colour.
Image Filled(std::uint32_t colour) {
  return {{10, 20, 4, 2}, std::vector<std::uint32_t>(8, colour)};
}

}  // namespace

TEST(ParseRect, TakesFourNumbersWithAPositiveSize) {
  const struct {
    const char* text;
    std::optional<Rect> expected;
  } cases[] = {
      {"1,2,3,4", Rect{1, 2, 3, 4}},
      {"-5,0,10,1", Rect{-5, 0, 10, 1}},
      {"1,2,0,4", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1,2,3,4,", std::nullopt},
      {"1,2,3,x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseRect(c.text);
    // Presence is compared first, so both sides hold a value when they are dereferenced below.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_TRUE(Same(*parsed, *c.expected)) << c.text;
    }
  }
}

TEST(BoundingBox, HoldsEveryRectangle) {
  // Left 10 and top 2 come from different rectangles; right is 30 + 4 = 34 and bottom 5 + 4 = 9,
  // giving 24 × 7.
  EXPECT_TRUE(Same(BoundingBox({{10, 5, 4, 4}, {30, 2, 4, 4}, {20, 8, 1, 1}}), {10, 2, 24, 7}));
  EXPECT_TRUE(Same(BoundingBox({{3, 4, 5, 6}}), {3, 4, 5, 6}));
}

TEST(Intersects, SharesAPixel) {
  const Rect lamp{10, 10, 5, 5};
  // The lamp covers 10 to 14 both ways, so only its last corner pixel is shared.
  EXPECT_TRUE(Intersects(lamp, {14, 14, 1, 1}));
  EXPECT_TRUE(Intersects(lamp, {0, 0, 100, 100}));
  EXPECT_FALSE(Intersects(lamp, {15, 10, 5, 5}));  // starts just right of it
  EXPECT_FALSE(Intersects(lamp, {10, 0, 5, 10}));  // ends just above it
}

TEST(SpotDiffers, ComparesOnlyTheSpotsColourBits) {
  const Image unlit = Filled(0x00a0a0a0);
  Image lit = unlit;
  lit.pixels[6] = 0x00000000;  // (12, 21)
  Image padded = unlit;
  padded.pixels[6] |= 0xff000000;
  EXPECT_TRUE(SpotDiffers(lit, unlit, {12, 21, 1, 1}));
  EXPECT_TRUE(SpotDiffers(lit, unlit, {10, 20, 4, 2}));
  // This spot covers x 10 and 11, so the change at x 12 lies outside it.
  EXPECT_FALSE(SpotDiffers(lit, unlit, {10, 20, 2, 2}));
  EXPECT_FALSE(SpotDiffers(lit, unlit, {13, 21, 1, 1}));
  EXPECT_FALSE(SpotDiffers(padded, unlit, {10, 20, 4, 2}));
}
