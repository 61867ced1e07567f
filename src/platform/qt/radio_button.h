#pragma once
// A radio button whose checked mark is always plain to see. Some styles draw the mark as a small
// dot in a shade of the text colour, which all but vanishes on a dark or high-contrast palette;
// this one lets the style draw the button unchecked and adds the mark itself, a solid disc in
// the text colour, the one colour every palette makes stand out from the box behind it. In a
// high-contrast scheme it draws the ring too, where the style's may vanish (own_outline.h).

#include <QRadioButton>

class RadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
