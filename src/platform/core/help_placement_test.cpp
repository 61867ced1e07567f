#include "platform/core/help_placement.h"

#include <gtest/gtest.h>

namespace {

constexpr ScreenRect kScreen = {0, 0, 1000, 700};
constexpr int kWidth = 300;
constexpr int kHeight = 200;

struct PlacementCase {
  const char* name;
  ScreenRect owner;
  ScreenRect expected;
};

TEST(HelpPlacementTest, BesideTheOwnerWhereTheScreenHasRoom) {
  const PlacementCase cases[] = {
      {"room on the right", {100, 100, 400, 500}, {408, 100, 708, 300}},
      {"room only on the left", {600, 100, 900, 500}, {292, 100, 592, 300}},
      {"right edge exactly reached", {100, 100, 692, 500}, {700, 100, 1000, 300}},
      {"owner low on the screen: top pushed up", {100, 600, 400, 690}, {408, 500, 708, 700}},
      {"owner above the screen: top pushed down", {100, -50, 400, 300}, {408, 0, 708, 200}},
      // Neither side holds it: on the side with more room, pushed into the screen, so that it
      // covers as little of the owner as it can.
      {"no room, more on the right", {200, 100, 800, 500}, {700, 100, 1000, 300}},
      {"no room, more on the left", {300, 100, 900, 500}, {0, 100, 300, 300}},
      {"owner wider than the screen", {-100, 100, 1100, 500}, {700, 100, 1000, 300}},
  };
  for (const PlacementCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PlaceHelp(row.owner, kWidth, kHeight, kScreen), row.expected);
  }
}

TEST(HelpPlacementTest, AWindowLargerThanTheScreenStartsAtItsTopLeft) {
  EXPECT_EQ(PlaceHelp({100, 100, 400, 500}, 1200, 900, kScreen), (ScreenRect{0, 0, 1200, 900}));
}

}  // namespace
