/*
 * Computes the two base sizes of a font once, in the constructor, and scales dialog coordinates by
 * them to whole pixels.
 */
#include "platform/qt/dialog_units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

namespace {

// Rounds value × numerator / denominator to the nearest integer.
int MulDiv(int value, int numerator, int denominator) {
  // The 64-bit product cannot overflow, and halves round away from zero: 50 × 7 / 4 is (350 + 2) /
  // 4 = 88.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width of the Latin letters, rounded, as the desktop platform measures it.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Dividing the 52 letters' width by 26 gives twice the average, so adding 1 before halving
  // rounds it: 390 pixels give 15, then 8.
  m_baseX = (letters / 26 + 1) / 2;
  m_baseY = metrics.height();
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return QRect(MulDiv(x, m_baseX, 4), MulDiv(y, m_baseY, 8), MulDiv(cx, m_baseX, 4),
               MulDiv(cy, m_baseY, 8));
}

QFont DialogFont() {
  QFont font = QApplication::font();
  const QString japanese = QStringLiteral("Noto Sans CJK JP");
  if (QFontDatabase::families().contains(japanese)) {
    font.setFamilies({japanese});
  }
  return font;
}
