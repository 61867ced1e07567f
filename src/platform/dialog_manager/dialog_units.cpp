/*
 * Turns template measures into pixels with two base units taken from the font's metrics, dividing
 * by 4 across and by 8 down.
 */
#include "platform/dialog_manager/dialog_units.h"

namespace {

// Rounds value × numerator / denominator to the nearest integer.
int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  // Half the denominator is added away from zero before the truncating division: 850 / 8 becomes
  // 854 / 8 = 106, and -850 gives -106.
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace

DialogUnits::DialogUnits(const widgets::FontMetrics& metrics)
    : m_baseX((metrics.averageLetterWidth + 1) / 2), m_baseY(metrics.lineHeight) {}

widgets::Rect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return {MulDiv(x, m_baseX, 4), MulDiv(y, m_baseY, 8), MulDiv(cx, m_baseX, 4),
          MulDiv(cy, m_baseY, 8)};
}
