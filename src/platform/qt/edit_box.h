#pragma once
// An edit box that keeps its frame in a high-contrast scheme, where the style's own may vanish
// into the window colour (own_outline.h).

#include <QLineEdit>

class EditBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
