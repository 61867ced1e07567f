// The dialog manager's rules that need no dialog: access keys, dialog units, the fit of a control
// to its text and the window menu's entries.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/messages.h"
#include "platform/dialog_manager/access_keys.h"
#include "platform/dialog_manager/control_fit.h"
#include "platform/dialog_manager/dialog_units.h"
#include "platform/dialog_manager/window_menu.h"

namespace {

// Two ampersands in a row stand for one literal, so in "a&&&b" the first pair is text and the
// third marks b. The key comes back as a capital, a digit as it is, and an ampersand at the very
// end marks nothing.
TEST(AccessKeysTest, TheLetterAfterASingleAmpersand) {
  const std::pair<const char*, std::optional<char>> cases[] = {
      {"&Push", 'P'},           {"テンポを手動設定(&s)", 'S'}, {"a&&b", std::nullopt},
      {"a&&&b", 'B'},           {"x&", std::nullopt},          {"&2/x", '2'},
      {"no key", std::nullopt},
  };
  for (const auto& [text, key] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AccessKeyOf(text), key);
  }
  EXPECT_EQ(WithoutAccessMarks("a&&b &Close"), "a&b Close");
}

// Down, a unit is 17 / 8 pixels: 50 units are 106.25 and give 106, 9 units are 19.125 and give 19.
// Across, 4 pixels over 4 quarters leave 97 and 33 unchanged.
TEST(DialogUnitsTest, QuarterCharactersAcrossEighthLinesDownRounded) {
  // A font 7 pixels a letter on average has 4 pixels a horizontal base unit ((7 + 1) / 2).
  const DialogUnits units({7, 17});
  const widgets::Rect place = units.ToPixels(97, 50, 33, 9);
  EXPECT_EQ(place, (widgets::Rect{97, 106, 33, 19}));
}

TEST(ControlFitTest, AControlGrowsForItsTextInsideItsGroupBox) {
  const widgets::Rect group = {10, 10, 200, 60};
  struct Case {
    const char* name;
    widgets::Rect place;
    int textWidth;
    std::optional<widgets::Rect> group;
    widgets::Rect expected;
  };
  // The width needed is the text plus the frame of 10. At x 150 a width of 70 would end at 220,
  // past the group's edge at 210, so the control keeps its right edge at 200 and starts at 130. A
  // width of 260 that ends at 205 would start at -55, so it stops at the group's left edge, 10.
  const Case cases[] = {
      {"wide enough already", {20, 20, 80, 20}, 40, group, {20, 20, 80, 20}},
      {"grows right inside the group", {20, 20, 50, 20}, 60, group, {20, 20, 70, 20}},
      {"grows left at the group's edge", {150, 20, 50, 20}, 60, group, {130, 20, 70, 20}},
      {"no further left than the group", {15, 20, 190, 20}, 250, group, {10, 20, 260, 20}},
      {"outside any group, right", {150, 20, 50, 20}, 60, std::nullopt, {150, 20, 70, 20}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FitToText(row.place, row.textWidth, 10, row.group), row.expected);
  }
}

// The group covers 10 to 210 across and 10 to 70 down. The first control starts at 50 and is held
// although it ends at 90; the second starts below the group, at 80; the third ends at 250, right
// of it.
TEST(ControlFitTest, AGroupHoldsAControlThatStartsInsideItAndEndsLeftOfItsEdge) {
  const widgets::Rect group = {10, 10, 200, 60};
  EXPECT_TRUE(Holds(group, {20, 50, 100, 40}));  // taller than the group: still held
  EXPECT_FALSE(Holds(group, {20, 80, 100, 10}));
  EXPECT_FALSE(Holds(group, {150, 20, 100, 10}));
}

TEST(WindowMenuTest, AWindowWithoutAMinimiseBoxOffersMoveAndClose) {
  const PlatformTexts texts = {.restore = "R", .move = "M", .minimise = "N", .close = "C"};
  HMENU__ menu(texts, false);
  menu.AppendSeparator();
  menu.AppendCommand(16, "About");
  std::string seen;
  // False asks for the entries of a window that is not minimised, so Restore is absent. A
  // separator has an empty text and is written as a dash.
  for (const widgets::MenuItem& item : menu.Entries(false)) {
    seen += (item.text.empty() ? "-" : item.text) + " ";
  }
  EXPECT_EQ(seen, "M - C - About ");
}

}  // namespace
