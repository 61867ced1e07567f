/*
 * Ties a window object to its native handle: operations go out through m_hWnd, and messages come
 * back through WindowProc. SendMessage passes a message to the handle if one is attached, and
 * otherwise runs WindowProc directly. WindowProc offers the message to RouteMessage first and
 * falls back to DefWindowProc, which asks the handle's own Procedure. Timers are kept by the
 * thread's queue under the window object, so they do not need a handle.
 */
#include "platform/wnd.h"

#include <QWidget>

#include "platform/qt/dialog_handle.h"
#include "platform/qt/window_handle.h"
#include "platform/timer_queue.h"

CWnd::~CWnd() {
  // Both the queue and the handle refer to this object, so both links are cut before it goes.
  TimerQueue::Current().KillAll(*this);
  Detach();
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  return TimerQueue::Current().Set(*this, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  return TimerQueue::Current().Kill(*this, nIDEvent);
}

HWND CWnd::GetDlgItem(int nID) const {
  // The cast gives null for a missing handle as well as for a window that is not a dialog.
  const auto* dialog = dynamic_cast<const DialogHandle*>(m_hWnd);
  return dialog ? dialog->Child(nID) : nullptr;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
  ::SendMessage(GetDlgItem(nIDButton), BM_SETCHECK, nCheck, 0);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(GetDlgItem(nID), message, wParam, lParam);
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  if (!m_hWnd) {
    return FALSE;
  }
  // The result is the earlier state, not success: TRUE means the window was disabled before the
  // call.
  const BOOL wasDisabled = !m_hWnd->Widget()->isEnabled();
  m_hWnd->Widget()->setEnabled(bEnable);
  return wasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (!m_hWnd) {
    return FALSE;
  }
  // isHidden reads the widget's own flag; isVisible would also be false for a shown child of a
  // hidden parent.
  const BOOL wasVisible = !m_hWnd->Widget()->isHidden();
  m_hWnd->Widget()->setVisible(nCmdShow != SW_HIDE);
  return wasVisible;
}

void CWnd::SetFocus() {
  ::SetFocus(m_hWnd);
}

void CWnd::SetWindowText(const std::string& text) {
  ::SetWindowText(m_hWnd, text);
}

std::string CWnd::GetWindowText() const {
  return ::GetWindowText(m_hWnd);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) {
    return FALSE;
  }
  // Timers stop first, so none is left for a window that is being torn down.
  TimerQueue::Current().KillAll(*this);
  m_hWnd->Destroy();
  return TRUE;
}

BOOL CWnd::IsIconic() const {
  return m_hWnd && m_hWnd->Widget()->isMinimized();
}

void CWnd::GetClientRect(RECT* lpRect) const {
  const QRect rect = m_hWnd ? m_hWnd->Widget()->rect() : QRect();
  *lpRect = {0, 0, rect.width(), rect.height()};
}

void CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_hWnd ? m_hWnd->Send(message, wParam, lParam) : WindowProc(message, wParam, lParam);
}

// Links object and handle both ways; hWnd must not be null.
void CWnd::Attach(HWND hWnd) {
  m_hWnd = hWnd;
  hWnd->SetAttached(this);
}

void CWnd::Detach() {
  if (m_hWnd) {
    m_hWnd->SetAttached(nullptr);
    m_hWnd = nullptr;
  }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A handler may send this window another message, so the outer one is put back afterwards for
  // Default() to find.
  const Message previous = m_currentMessage;
  m_currentMessage = {message, wParam, lParam};
  const LRESULT result = RouteMessage(m_currentMessage) ? m_currentMessage.result
                                                        : DefWindowProc(message, wParam, lParam);
  m_currentMessage = previous;
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_hWnd ? m_hWnd->Procedure(message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
  return DefWindowProc(m_currentMessage.message, m_currentMessage.wParam, m_currentMessage.lParam);
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return hWnd ? hWnd->Send(message, wParam, lParam) : 0;
}

std::string GetWindowText(HWND hWnd) {
  return hWnd ? hWnd->Text() : std::string();
}

void SetWindowText(HWND hWnd, const std::string& text) {
  if (hWnd) {
    hWnd->SetText(text);
  }
}

void SetFocus(HWND hWnd) {
  if (hWnd) {
    hWnd->Widget()->setFocus(Qt::OtherFocusReason);
  }
}
