/*
 * Ties CWnd objects to the backend's windows and carries messages between them. Attach and Detach
 * keep a map from handle to object; Deliver and the free SendMessage look the handle up there and
 * call the object's WindowProc, which tries the routing tables first and DefWindowProc after them.
 * Expired timers take the same path through TimerMessage. The operations by handle pass on to the
 * backend after checking for a null handle.
 */
#include "platform/framework/wnd.h"

#include <unordered_map>

#include "platform/backend.h"
#include "platform/core/timer_queue.h"
#include "platform/framework/win_app.h"

namespace {

// The object attached to each window of the platform that has one.
std::unordered_map<HWND, CWnd*>& AttachedObjects() {
  static std::unordered_map<HWND, CWnd*> objects;
  return objects;
}

// Help is the application's, wherever F1 is pressed: it goes to the main window to route.
void SendHelpCommand() {
  // Without a main window the help command is dropped.
  if (CWnd* main = AfxGetMainWnd()) {
    main->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
  }
}

}  // namespace

// A message goes to the window's attached object, which routes it; else to the window's default
// processing.
struct MessageRouting {
  static LRESULT Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = CWnd::FromHandle(window);
    return object ? object->WindowProc(message, wParam, lParam)
                  : backend::Default(window, message, wParam, lParam);
  }
};

namespace framework {

LRESULT Deliver(HWND window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  return MessageRouting::Route(window, message, wParam, lParam);
}

// Its attached object lets go of it.
void WindowGone(HWND window) {
  if (CWnd* object = CWnd::FromHandle(window)) {
    // Clears m_hWnd too, so later calls on the object act as for a CWnd without a window.
    object->Detach();
  }
}

void TimersDue() {
  TimerQueue::Current().DeliverDue();
}

}  // namespace framework

CWnd::~CWnd() {
  // A timer left in the queue, or an entry left in the map, would lead to a destroyed object.
  TimerQueue::Current().KillAll(*this);
  Detach();
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  const auto found = AttachedObjects().find(hWnd);
  return found == AttachedObjects().end() ? nullptr : found->second;
}

void CWnd::TimerMessage(UINT_PTR nIDEvent) {
  SendMessage(WM_TIMER, nIDEvent, 0);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  return TimerQueue::Current().Set(*this, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  return TimerQueue::Current().Kill(*this, nIDEvent);
}

HWND CWnd::GetDlgItem(int nID) const {
  return m_hWnd ? backend::Child(m_hWnd, nID) : nullptr;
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
  // Read before the change, because the result tells the earlier state: TRUE if the window was
  // disabled until now.
  const BOOL wasDisabled = !backend::IsEnabled(m_hWnd);
  backend::Enable(m_hWnd, bEnable);
  return wasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (!m_hWnd) {
    return FALSE;
  }
  const BOOL wasVisible = backend::IsShown(m_hWnd);
  // Every command other than SW_HIDE simply shows the window; minimising or maximising is not told
  // apart.
  backend::Show(m_hWnd, nCmdShow != SW_HIDE);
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
  // The queue lets go of the window before the backend destroys it, so no expiry is delivered to
  // it afterwards.
  TimerQueue::Current().KillAll(*this);
  backend::Destroy(m_hWnd);
  return TRUE;
}

BOOL CWnd::IsIconic() const {
  return m_hWnd && backend::IsMinimised(m_hWnd);
}

void CWnd::GetClientRect(RECT* lpRect) const {
  const backend::Size size = m_hWnd ? backend::ClientSize(m_hWnd) : backend::Size{0, 0};
  *lpRect = {0, 0, size.width, size.height};
}

void CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Without a window there is no handle to look up, so the object handles the message itself; its
  // routing tables work even when it stands alone.
  return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam)
                : WindowProc(message, wParam, lParam);
}

void CWnd::Attach(HWND hWnd) {
  m_hWnd = hWnd;
  // Detach erases only the entry of the current m_hWnd, so detach before attaching to another
  // handle.
  AttachedObjects()[hWnd] = this;
}

void CWnd::Detach() {
  // Makes a second call harmless, as when WindowGone comes first and the destructor follows.
  if (m_hWnd) {
    AttachedObjects().erase(m_hWnd);
    m_hWnd = nullptr;
  }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Handlers may send further messages to the same object. If a WM_COMMAND handler sends WM_TIMER,
  // the inner call puts WM_COMMAND back on return, and Default in the outer handler still means
  // WM_COMMAND.
  const Message previous = m_currentMessage;
  m_currentMessage = {message, wParam, lParam};
  const LRESULT result = RouteMessage(m_currentMessage) ? m_currentMessage.result
                                                        : DefWindowProc(message, wParam, lParam);
  m_currentMessage = previous;
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Help leaves here as a WM_COMMAND to the main window, not as another WM_HELP, so the main
  // window can pass through this branch itself without going round in a circle.
  if (message == WM_HELP) {
    SendHelpCommand();
    return TRUE;
  }
  return m_hWnd ? backend::Default(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
  // Meaningful only inside a handler, while WindowProc holds the message; it repeats the
  // parameters as they arrived.
  return DefWindowProc(m_currentMessage.message, m_currentMessage.wParam, m_currentMessage.lParam);
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return hWnd ? MessageRouting::Route(hWnd, message, wParam, lParam) : 0;
}

std::string GetWindowText(HWND hWnd) {
  return hWnd ? backend::Text(hWnd) : std::string();
}

void SetWindowText(HWND hWnd, const std::string& text) {
  if (hWnd) {
    backend::SetText(hWnd, text);
  }
}

HWND GetFocus() {
  return backend::FocusedWindow();
}

int GetDlgCtrlID(HWND hWnd) {
  return hWnd ? backend::ControlId(hWnd) : 0;
}

HWND GetParent(HWND hWnd) {
  return hWnd ? backend::Parent(hWnd) : nullptr;
}

DWORD GetWindowStyle(HWND hWnd) {
  return hWnd ? backend::Style(hWnd) : 0;
}

BOOL IsWindowEnabled(HWND hWnd) {
  return hWnd && backend::IsEnabled(hWnd);
}

BOOL IsWindowVisible(HWND hWnd) {
  return hWnd && backend::IsShown(hWnd);
}

void SetFocus(HWND hWnd) {
  if (hWnd) {
    backend::Focus(hWnd);
  }
}
