// Requests to the system's controls through the backend: one that changes nothing reaches no
// control, since each costs the system a style change and a round trip to the display server.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/system_headers.h"
#include "program_templates.h"
// After the system's own headers, which it needs.
#include <commctrl.h>

namespace {

// The main window's four lamps, the automatic radio buttons among its children, in order.
std::vector<HWND> LampsOf(HWND dialog) {
  std::vector<HWND> lamps;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
      lamps.push_back(child);
    }
  }
  return lamps;
}

LRESULT CALLBACK CountChecks(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             UINT_PTR /*id*/, DWORD_PTR counter) {
  if (message == BM_SETCHECK) {
    ++*reinterpret_cast<int*>(counter);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

void Light(const std::vector<HWND>& lamps, std::size_t lit) {
  for (std::size_t lamp = 0; lamp < lamps.size(); ++lamp) {
    backend::Default(lamps[lamp], BM_SETCHECK, lamp == lit ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

TEST(ControlRequestTest, ALampAlreadyInItsStateIsLeftAlone) {
  HWND dialog = OpenDialogWindow({MainDialogTemplate(), nullptr, {}}, nullptr);
  ASSERT_NE(dialog, nullptr);
  const std::vector<HWND> lamps = LampsOf(dialog);
  ASSERT_EQ(lamps.size(), 4U);
  std::array<int, 4> checks = {};
  for (std::size_t lamp = 0; lamp < lamps.size(); ++lamp) {
    SetWindowSubclass(lamps[lamp], CountChecks, 1, reinterpret_cast<DWORD_PTR>(&checks[lamp]));
  }

  Light(lamps, 0);
  EXPECT_EQ(SendMessageW(lamps[0], BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_GE(checks[0], 1) << "the lamp that changes is asked to";

  checks = {};
  Light(lamps, 0);
  EXPECT_EQ(checks, (std::array<int, 4>{})) << "lighting the lit lamp again reaches no lamp";

  Light(lamps, 1);
  EXPECT_EQ(SendMessageW(lamps[0], BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(lamps[1], BM_GETCHECK, 0, 0), BST_CHECKED);

  for (HWND lamp : lamps) {
    RemoveWindowSubclass(lamp, CountChecks, 1);
  }
  DestroyDialogWindow(dialog);
}

}  // namespace
