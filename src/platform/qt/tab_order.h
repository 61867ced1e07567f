#pragma once
// The order in which Tab and Shift+Tab move the keyboard focus through a dialog: its controls in
// template order, stopping only at tab stops that are shown and enabled, wrapping around. A
// control that took the focus without being a tab stop (a clicked radio button) counts from its
// own place in that order.

#include <QWidget>
#include <vector>

class TabOrder {
 public:
  void Add(QWidget* control, bool tabStop) { m_controls.push_back({control, tabStop}); }

  // The tab stop after (or before) the control that holds the focus widget; from outside every
  // control, the first (or last) tab stop. nullptr when no tab stop can take the focus.
  QWidget* Next(const QWidget* focus, bool forward) const;
  QWidget* First() const { return Next(nullptr, true); }

 private:
  struct Control {
    QWidget* widget;
    bool tabStop;
  };

  // The index of the control that is focus or contains it; the count of controls for none.
  std::size_t IndexHolding(const QWidget* focus) const;
  bool CanTakeFocus(const Control& control) const;

  std::vector<Control> m_controls;
};
