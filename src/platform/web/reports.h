#pragma once
// What the page reports of what the user did, by number, and how a key's report packs the
// modifiers held and the letter pressed. The page is handed these numbers at the start
// (page_numbers.h).

namespace web_widgets {

enum class Report {
  kNone,
  kClicked,
  kTextEdited,
  kItemChosen,
  kKeyPressed,
  kMenuKeyPressed,
  kMenuChosen,
  kMenuClosed,
  kWindowMenuAsked,
  kCloseAsked,
  kPaintAsked,
  kWakeUp,
};

// A key's bits: one for each modifier held, and the upper-case letter or digit above them.
constexpr int kShiftBit = 1;
constexpr int kControlBit = 2;
constexpr int kAltBit = 4;
constexpr int kLetterShift = 8;
constexpr int kLetterMask = 0xFF;

}  // namespace web_widgets
