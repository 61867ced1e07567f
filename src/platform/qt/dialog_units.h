#pragma once
// Dialog units of a font: a horizontal unit is a quarter of its average character width, a
// vertical unit an eighth of its height.

#include <QFont>
#include <QRect>

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  QRect ToPixels(int x, int y, int cx, int cy) const;

 private:
  int m_baseX;
  int m_baseY;
};

// The font dialogs are shown in: the system's dialog font, in a Japanese face where one is
// installed, as a Japanese system shows its dialogs.
QFont DialogFont();
