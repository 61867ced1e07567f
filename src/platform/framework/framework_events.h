#pragma once
// The framework's side of the seam: what happens in the backend's windows reaches the program
// here, and nowhere else.

#include "platform/backend.h"
#include "platform/core/types.h"

class FrameworkEvents final : public backend::Events {
 public:
  // To the window's attached object, which routes it; else the window's default processing.
  LRESULT Deliver(HWND window, std::uint32_t message, std::uintptr_t wParam,
                  std::intptr_t lParam) override;
  // Its attached object lets go of it.
  void WindowGone(HWND window) override;
  void TimersDue() override;
};

// Gives the backend the framework's events; once is enough, more do nothing.
void ConnectBackend();
