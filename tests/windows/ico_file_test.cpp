// Picking one image out of an ICO file, and refusing files whose directory points outside them.

#include "platform/win32/ico_file.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// An ICO file of images of the given widths, each image's bytes its width repeated four times.
std::vector<std::uint8_t> IcoOf(const std::vector<int>& widths) {
  std::vector<std::uint8_t> file = {0, 0, 1, 0, static_cast<std::uint8_t>(widths.size()), 0};
  std::size_t offset = 6 + 16 * widths.size();
  for (int width : widths) {
    const auto w = static_cast<std::uint8_t>(width == 256 ? 0 : width);
    const auto at = static_cast<std::uint8_t>(offset);
    file.insert(file.end(), {w, w, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, at, 0, 0, 0});
    offset += 4;
  }
  for (int width : widths) {
    file.insert(file.end(), 4, static_cast<std::uint8_t>(width == 256 ? 0 : width));
  }
  return file;
}

TEST(IcoFileTest, TakesTheImageNearestInWidthTheLargerOnATie) {
  const std::vector<std::uint8_t> ico = IcoOf({16, 32, 48});
  struct Case {
    int wanted;
    std::uint8_t found;
  };
  for (const Case c :
       {Case{16, 16}, Case{32, 32}, Case{24, 32}, Case{40, 48}, Case{64, 48}, Case{8, 16}}) {
    const auto image = IcoImageNearest(ico, c.wanted);
    ASSERT_TRUE(image) << "wanted " << c.wanted;
    ASSERT_EQ(image->size(), 4u);
    EXPECT_EQ((*image)[0], c.found) << "wanted " << c.wanted;
  }
}

TEST(IcoFileTest, WidthZeroIs256) {
  const auto image = IcoImageNearest(IcoOf({32, 256}), 200);
  ASSERT_TRUE(image);
  EXPECT_EQ((*image)[0], 0);
}

TEST(IcoFileTest, RefusesWhatDoesNotRead) {
  std::vector<std::uint8_t> pastTheEnd = IcoOf({32});
  pastTheEnd.pop_back();
  std::vector<std::uint8_t> cursor = IcoOf({32});
  cursor[2] = 2;  // a cursor file, not an icon
  for (const auto& bytes :
       {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0, 0, 1}, pastTheEnd, cursor}) {
    EXPECT_FALSE(IcoImageNearest(bytes, 32)) << "a file of " << bytes.size() << " bytes";
  }
}

TEST(IcoFileTest, SkipsAnImageOutsideTheFileAndTakesTheNext) {
  std::vector<std::uint8_t> ico = IcoOf({32, 16});
  ico[6 + 12] = 0xF0;  // the 32-pixel image's offset, now past the end
  const auto image = IcoImageNearest(ico, 32);
  ASSERT_TRUE(image);
  EXPECT_EQ((*image)[0], 16);
}

}  // namespace
