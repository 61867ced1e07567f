#pragma once
// Presses keys through XTest from a connection of its own, to whichever window has the focus.
// Lines: "key LABEL SENT_NS", LABEL being the window the keys are meant for.

#include <string>

#include "x_session.h"

class KeyPresser {
 public:
  explicit KeyPresser(std::string label);
  // A Shift press and release: the first event of the XTest keyboard makes the server announce
  // a new keyboard, which sets clients reading their key maps again; this takes that cost
  // before anything is measured.
  void WarmUp();
  void PressReturn();

 private:
  void Tap(xcb_keycode_t key);

  XSession m_session;
  std::string m_label;
  xcb_keycode_t m_return;
  xcb_keycode_t m_shift;
};
