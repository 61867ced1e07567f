#pragma once
// A progress bar whose empty track stays in sight in a high-contrast scheme, where the style's
// own frame may vanish into the window colour (own_outline.h): without it the fill alone shows,
// and how full the meter is cannot be judged.

#include <QProgressBar>

class Meter : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
