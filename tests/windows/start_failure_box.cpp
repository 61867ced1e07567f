/*
 * A thread timer, dispatched by the message box's own modal loop, looks for the box, records its
 * texts and presses OK. WatchForFailureBox must run before the call that blocks in the box,
 * SeenFailureBox after it.
 */
#include "start_failure_box.h"

#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"

namespace {

// The static text that holds a message box's message.
constexpr int kMessageTextId = 0xFFFF;

FailureBox g_seen;
UINT_PTR g_timer = 0;

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

BOOL CALLBACK ReadAndClose(HWND window, LPARAM) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  HWND message = GetDlgItem(window, kMessageTextId);
  // A box not yet visible is left for a later tick; TRUE moves on to the thread's next window.
  if (std::wstring(name) != L"#32770" || !message || !IsWindowVisible(window)) {
    return TRUE;
  }
  g_seen = {Narrow(TextOf(window)), Narrow(TextOf(message))};
  KillTimer(nullptr, g_timer);
  PostMessageW(window, WM_COMMAND, IDOK, 0);
  return FALSE;
}

void CALLBACK LookForBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), &ReadAndClose, 0);
}

}  // namespace

void WatchForFailureBox() {
  g_seen = {};
  g_timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &LookForBox);
}

FailureBox SeenFailureBox() {
  KillTimer(nullptr, g_timer);
  return g_seen;
}
