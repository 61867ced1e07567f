#pragma once
// The timers' alarm on Windows. A high-resolution waitable timer, where the system has one, is
// waited for by a thread of its own, which posts one message to a hidden window when it rings:
// the message reaches the program through whichever loop is running, the program's own, a message
// box's, or the system's while a menu is open or the window is being moved. The loop dispatches
// it a little early at most, and the handler waits out the rest awake.

#include <atomic>
#include <chrono>
#include <optional>

#include "platform/win32/system_headers.h"

class Waker {
 public:
  // Rung is called on the program's thread when the moment has come.
  explicit Waker(void (*rung)());
  ~Waker();
  Waker(const Waker&) = delete;
  Waker& operator=(const Waker&) = delete;

  // Sets the alarm for that moment of the steady clock, or disarms it.
  void Set(std::optional<std::chrono::nanoseconds> moment);
  // Whether the timer is the system's high-resolution kind.
  bool HighResolution() const { return m_highResolution; }

 private:
  static DWORD WINAPI Watch(void* self);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Ring();

  void (*m_rung)();
  HANDLE m_timer = nullptr;
  HANDLE m_stop = nullptr;
  HANDLE m_thread = nullptr;
  HWND m_window = nullptr;
  bool m_highResolution = false;
  std::atomic<bool> m_posted = false;
  std::optional<std::chrono::nanoseconds> m_moment;
};
