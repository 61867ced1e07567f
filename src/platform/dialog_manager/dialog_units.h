#pragma once
// Dialog units of a font: a horizontal unit is a quarter of its average character width, a
// vertical unit an eighth of its height, as the desktop platform measures them.

#include "platform/dialog_manager/widgets.h"

class DialogUnits {
 public:
  explicit DialogUnits(const widgets::FontMetrics& metrics);

  widgets::Rect ToPixels(int x, int y, int cx, int cy) const;

 private:
  int m_baseX;
  int m_baseY;
};
