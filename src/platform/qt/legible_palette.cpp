#include "platform/qt/legible_palette.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// What the highlight needs against what it is drawn on. The styles draw the focus in a lighter
// or thinner form of it, so it is asked more than the 3:1 that a mark needs.
constexpr double kHighlightContrast = 4.5;
constexpr int kSteps = 20;
// What a frame's line needs against the colour it is drawn on: the least for a mark.
constexpr double kFrameContrast = 3.0;
// Backgrounds nearer each other than this are one colour to the eye; an ordinary palette's boxes
// stand out from its window by 1.14:1 and more.
constexpr double kSameColour = 1.05;

constexpr QPalette::ColorRole kBackgrounds[] = {QPalette::Window, QPalette::Base, QPalette::Button};
// The shades styles draw frames, bevels and rings in.
constexpr QPalette::ColorRole kFrameShades[] = {QPalette::Light, QPalette::Midlight, QPalette::Mid,
                                                QPalette::Dark, QPalette::Shadow};

double Channel(double value) {
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
         0.0722 * Channel(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

double LeastContrast(const QColor& colour, const QPalette& palette, QPalette::ColorGroup group) {
  double least = 21.0;
  for (QPalette::ColorRole role : kBackgrounds) {
    least = std::min(least, ContrastRatio(colour, palette.color(group, role)));
  }
  return least;
}

QColor LegibleHighlight(const QPalette& palette, QPalette::ColorGroup group) {
  const QColor chosen = palette.color(group, QPalette::Highlight);
  const QColor text = palette.color(group, QPalette::WindowText);
  QColor highlight = chosen;
  for (int step = 1;
       step <= kSteps && LeastContrast(highlight, palette, group) < kHighlightContrast; ++step) {
    highlight = Mix(chosen, text, static_cast<double>(step) / kSteps);
  }
  return highlight;
}

bool SharesOneBackground(const QPalette& palette, QPalette::ColorGroup group) {
  const QColor window = palette.color(group, QPalette::Window);
  return std::ranges::all_of(kBackgrounds, [&](QPalette::ColorRole role) {
    return ContrastRatio(palette.color(group, role), window) < kSameColour;
  });
}

QColor ReadableOn(const QColor& background, const QColor& chosen) {
  if (ContrastRatio(chosen, background) >= kHighlightContrast) {
    return chosen;
  }
  return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? Qt::black
                                                                                      : Qt::white;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  // By value: minmax of two values hands back references to them.
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

QPalette WithLegibleHighlight(QPalette palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor highlight = LegibleHighlight(palette, group);
    if (highlight == palette.color(group, QPalette::Highlight)) {
      continue;
    }
    palette.setColor(group, QPalette::Highlight, highlight);
    palette.setColor(group, QPalette::HighlightedText,
                     ReadableOn(highlight, palette.color(group, QPalette::HighlightedText)));
  }
  return palette;
}

bool SharesOneBackground(const QPalette& palette) {
  return SharesOneBackground(palette, palette.currentColorGroup());
}

QPalette WithLegibleFrames(QPalette palette) {
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (!SharesOneBackground(palette, group)) {
      continue;
    }
    const QColor line = palette.color(group, QPalette::WindowText);
    for (QPalette::ColorRole shade : kFrameShades) {
      if (LeastContrast(palette.color(group, shade), palette, group) < kFrameContrast) {
        palette.setColor(group, shade, line);
      }
    }
  }
  return palette;
}
