#pragma once
// Where the program's help window goes: beside its owner, so that it never covers the readout
// the user is watching while the screen has room for it. On the owner's right where the work
// area has room, else on its left; where neither side has room, on the side with more, pushed
// into the work area, so that it covers as little of the owner as the screen allows. Its top
// is the owner's, pushed into the work area.

// Screen pixels; right and bottom lie just outside.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const ScreenRect&) const = default;
};

// How wide the help's text runs, in full-width characters, and the gap beside the owner.
inline constexpr int kHelpTextWidthInCharacters = 40;
inline constexpr int kHelpGap = 8;

ScreenRect PlaceHelp(const ScreenRect& owner, int width, int height, const ScreenRect& area);
