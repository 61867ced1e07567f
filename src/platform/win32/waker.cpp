#include "platform/win32/waker.h"

#include <algorithm>

namespace {

constexpr UINT kRingMessage = WM_APP;
constexpr wchar_t kWindowClass[] = L"KadenzoWaker";
// Older systems have no high-resolution timer and refuse the flag.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x00000002;
#endif
// The system may dispatch the message before the moment; this much is waited out awake.
constexpr std::chrono::nanoseconds kLongestAwakeWait = std::chrono::milliseconds(2);

std::chrono::nanoseconds SteadyNow() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

HANDLE CreateTimer(bool& highResolution) {
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                        TIMER_ALL_ACCESS);
  highResolution = timer != nullptr;
  return timer ? timer : CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

HWND CreateMessageWindow(WNDPROC procedure, void* self) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  return window;
}

}  // namespace

Waker::Waker(void (*rung)()) : m_rung(rung) {
  m_timer = CreateTimer(m_highResolution);
  m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_window = CreateMessageWindow(&Waker::Procedure, this);
  m_thread = CreateThread(nullptr, 0, &Waker::Watch, this, 0, nullptr);
  // The thread that tells the program the time has come must not wait behind its own work.
  SetThreadPriority(m_thread, THREAD_PRIORITY_TIME_CRITICAL);
}

Waker::~Waker() {
  SetEvent(m_stop);
  WaitForSingleObject(m_thread, INFINITE);
  CloseHandle(m_thread);
  DestroyWindow(m_window);
  CloseHandle(m_stop);
  CloseHandle(m_timer);
}

void Waker::Set(std::optional<std::chrono::nanoseconds> moment) {
  m_moment = moment;
  if (!moment) {
    CancelWaitableTimer(m_timer);
    return;
  }
  // Relative, in 100 ns units: the steady clock and the system's absolute time need not agree.
  const auto wait = std::max(*moment - SteadyNow(), std::chrono::nanoseconds(0));
  LARGE_INTEGER due;
  due.QuadPart = -std::max<LONGLONG>(wait.count() / 100, 1);
  SetWaitableTimer(m_timer, &due, 0, nullptr, nullptr, FALSE);
}

DWORD WINAPI Waker::Watch(void* self) {
  auto* waker = static_cast<Waker*>(self);
  const HANDLE handles[] = {waker->m_stop, waker->m_timer};
  while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
    // One message on its way at a time; the handler takes the time from the clock.
    if (!waker->m_posted.exchange(true)) {
      PostMessageW(waker->m_window, kRingMessage, 0, 0);
    }
  }
  return 0;
}

LRESULT CALLBACK Waker::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRingMessage) {
    if (auto* waker = reinterpret_cast<Waker*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      waker->Ring();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Waker::Ring() {
  m_posted = false;
  if (!m_moment) {
    return;
  }
  const std::chrono::nanoseconds early = *m_moment - SteadyNow();
  if (early > kLongestAwakeWait) {
    // The ring of an alarm moved since, or an early one: the timer is set for the moment again.
    Set(m_moment);
    return;
  }
  while (SteadyNow() < *m_moment) {
    YieldProcessor();
  }
  m_rung();
}
