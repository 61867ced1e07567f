#pragma once
// A group box drawn as dialogs draw it: the frame's top line runs through the middle of the
// title, so the controls placed just below the box's top edge sit inside the frame.

#include <QGroupBox>

class GroupBox : public QGroupBox {
 public:
  GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
