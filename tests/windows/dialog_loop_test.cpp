// The backend's own loop hands out a press already waiting before the alarm's message posted
// earlier: the system hands posted messages out first, and while the beat display kept the alarm
// ringing a press waited behind it and was stamped late.

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/win32/dialog_window.h"
#include "platform/win32/system_headers.h"
#include "platform/win32/waker.h"
#include "program_templates.h"

namespace {

// What the loop handed out, in order: "key" for the press, "ring" for the alarm.
std::string g_order;
HWND g_dialog = nullptr;

void Rung() {
  g_order += "ring ";
  if (g_order.find("key") != std::string::npos) {
    EndDialogModal(g_dialog, 0);
  }
}

LRESULT CALLBACK NoteKey(int code, WPARAM removed, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && removed == PM_REMOVE && message->message == WM_KEYDOWN &&
      message->wParam == VK_F13) {
    g_order += "key ";
    if (g_order.find("ring") != std::string::npos) {
      EndDialogModal(g_dialog, 0);
    }
  }
  return CallNextHookEx(nullptr, code, removed, lParam);
}

void SendKey(WORD key, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

// Whether the thread's queue comes to hold that kind of message within a second.
bool Waiting(UINT kind) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while ((HIWORD(GetQueueStatus(kind)) & kind) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      return false;
    }
    Sleep(1);
  }
  return true;
}

TEST(DialogLoopTest, APressWaitingGoesBeforeTheAlarmRungEarlier) {
  g_order.clear();
  g_dialog = OpenDialogWindow({MainDialogTemplate(), nullptr, {}}, nullptr);
  ASSERT_NE(g_dialog, nullptr);
  ShowWindow(g_dialog, SW_SHOW);
  SetForegroundWindow(g_dialog);
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &NoteKey, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);

  Waker waker(&Rung);
  waker.Set(std::chrono::steady_clock::now().time_since_epoch() - std::chrono::milliseconds(1));
  ASSERT_TRUE(Waiting(QS_POSTMESSAGE)) << "the alarm has rung";
  SendKey(VK_F13, 0);
  SendKey(VK_F13, KEYEVENTF_KEYUP);
  ASSERT_TRUE(Waiting(QS_KEY)) << "the press has reached the window's queue";

  RunDialogModal(g_dialog);
  EXPECT_EQ(g_order, "key ring ");

  UnhookWindowsHookEx(hook);
  DestroyDialogWindow(g_dialog);
}

}  // namespace
