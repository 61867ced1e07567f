#pragma once
// The user's palette, made plain to see where it would hide what the window shows.
//
// The highlight fills the meter and draws the keyboard focus, and some palettes pick one too close
// to the window, boxes and buttons it is drawn on. Where it is, it is moved towards the text
// colour, its hue kept, until it stands out; the text drawn on it is then whichever of black and
// white reads better.
//
// A high-contrast scheme paints the window, boxes and buttons in one colour, and only lines tell
// them apart; Qt derives the frames' shades from the button colour, and from black it derives
// black. In such a scheme a shade that does not stand out from that colour takes the text colour,
// as the scheme's own lines do.
//
// Every other colour, and a highlight or shade that already stands out, stays as the user chose.

#include <QPalette>

QPalette WithLegibleHighlight(QPalette palette);
QPalette WithLegibleFrames(QPalette palette);

// Whether the window, boxes and buttons share one colour, so that only lines set them apart.
bool SharesOneBackground(const QPalette& palette);

// The contrast ratio of two colours' relative luminances, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
