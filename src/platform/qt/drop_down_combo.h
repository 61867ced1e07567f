#pragma once
// A drop-down combo box with an editable field, as dialogs have it: the selection changes only
// by a choice from the list (the mouse, the arrow keys, the wheel while the box has the focus).
// Text typed into the field stays text, even when it reads like an item.

#include <QComboBox>

class DropDownCombo : public QComboBox {
 public:
  explicit DropDownCombo(QWidget* parent);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};
