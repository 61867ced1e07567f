#pragma once
// A window as the program's logic sees it: timers on the thread's timer queue, and operations on
// its child controls by id. The controls belong to the concrete window, which implements the
// child operations; messages sent to the window reach WindowProc.

#include "platform/types.h"

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  // A window's timers end with it.
  virtual ~CWnd();

  virtual UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
  virtual BOOL KillTimer(UINT_PTR nIDEvent);

  virtual void CheckDlgButton(int nIDButton, UINT nCheck) = 0;
  virtual LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0,
                                     LPARAM lParam = 0) = 0;

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

 protected:
  // The window's handling of a message; the base does nothing and answers 0.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
};
