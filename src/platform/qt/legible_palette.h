#pragma once
// The user's palette, with its highlight made plain to see: the highlight fills the meter and
// draws the keyboard focus, and some palettes pick one too close to the window, boxes and buttons
// it is drawn on. Where it is, it is moved towards the text colour, its hue kept, until it stands
// out; the text drawn on it is then whichever of black and white reads better. Every other
// colour, and a highlight that already stands out, stays as the user chose.

#include <QPalette>

QPalette WithLegibleHighlight(QPalette palette);

// The contrast ratio of two colours' relative luminances, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
