#pragma once
// A window or control as the program sees it. A CWnd object is attached to a window of the
// platform (m_hWnd) or stands alone; its timers run on the thread's timer queue, and a message
// sent to it goes through its routing tables and then to the window's default processing.

#include <string>

#include "platform/core/timer_queue.h"
#include "platform/core/types.h"
#include "platform/framework/message_map.h"
#include "platform/framework/paint_dc.h"

class CWnd : public CCmdTarget, public TimerTarget {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  // A window's timers end with it.
  ~CWnd() override;

  HWND GetSafeHwnd() const { return m_hWnd; }
  // The attached object of a window of the platform; nullptr for a window without one.
  static CWnd* FromHandle(HWND hWnd);

  virtual UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
  virtual BOOL KillTimer(UINT_PTR nIDEvent);

  // The child control with that id; nullptr when there is none.
  HWND GetDlgItem(int nID) const;
  virtual void CheckDlgButton(int nIDButton, UINT nCheck);
  virtual LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL ShowWindow(int nCmdShow);
  void SetFocus();
  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  BOOL DestroyWindow();
  BOOL IsIconic() const;
  void GetClientRect(RECT* lpRect) const;
  // Sends WM_SETICON: the icon of the title bar and the task switcher (big) or of the window's
  // menu (small).
  void SetIcon(HICON hIcon, BOOL bBigIcon);

  // A message box owned by this window.
  int MessageBox(const std::string& text, const std::string& caption, UINT nType = 0);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // The platform attaches and detaches the object; the program never does.
  void Attach(HWND hWnd);
  void Detach();

  HWND m_hWnd = nullptr;

  // The timers' way to this window: a callback is given m_hWnd, an expiry without one WM_TIMER.
  HWND TimerWindow() const override { return m_hWnd; }
  void TimerMessage(UINT_PTR nIDEvent) override;

 protected:
  // How a message sent to a window reaches its object.
  friend struct MessageRouting;

  // Routes the message; what no row takes goes to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default processing of the message being handled now.
  LRESULT Default();

 private:
  Message m_currentMessage{};
};

// Operations on a window or control of the platform by its handle; a null handle does nothing. A
// message goes to the window's attached object, else to the window's default processing.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
std::string GetWindowText(HWND hWnd);
void SetWindowText(HWND hWnd, const std::string& text);
void SetFocus(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
// The control or dialog with the keyboard focus; nullptr when no window of the program has it.
HWND GetFocus();
int GetDlgCtrlID(HWND hWnd);
// The dialog a control belongs to; nullptr for a dialog.
HWND GetParent(HWND hWnd);
// The window's style bits as they are now (GetWindowLong's GWL_STYLE).
DWORD GetWindowStyle(HWND hWnd);
// Not hidden itself; a window inside a hidden one counts as visible.
BOOL IsWindowVisible(HWND hWnd);
