#pragma once
// A drop-down combo box with an editable field, as dialogs have it: the selection changes only
// by a choice from the list (the mouse, the arrow keys, the wheel while the box has the focus).
// Text typed into the field stays text, even when it reads like an item.

#include <QComboBox>
#include <optional>

class DropDownCombo : public QComboBox {
 public:
  explicit DropDownCombo(QWidget* parent);

  // Chooses item index as a choice from the list with the keys does: the box shows the item and
  // reports the choice, even of the item it already shows.
  void Choose(int index);
  // The Enter that chose an item from the open list, which the box itself takes no further.
  bool IsListsEnter(const QKeyEvent& event) const;
  // How much wider than its text the box must be for the style to show the text whole: the
  // arrow, the frame, and the margins of the field inside.
  int WidthAroundText();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // When the last Enter that the open list saw was pressed, until the box sees a key.
  std::optional<quint64> m_listEnter;
};
