// A dialog's controls found by id through the backend's store of them: always the child that
// GetDlgItem finds now, never one kept from before that has gone.

#include "platform/win32/dialog_controls.h"

#include <gtest/gtest.h>

#include "platform/win32/dialog_window.h"
#include "platform/win32/system_headers.h"
#include "program_templates.h"

namespace {

// No control of the main dialog may have this id: the tests expect a lookup to find nothing before
// they make the child.
constexpr int kLaterId = 4321;

// For a child window the menu parameter of CreateWindowExW carries the control id.
HWND MakeChild(HWND dialog, int id) {
  return CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, dialog,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Each test gets a dialog of its own, so no child made by one test is there for the next.
class DialogControlsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dialog = OpenDialogWindow({MainDialogTemplate(), nullptr, {}}, nullptr);
    ASSERT_NE(m_dialog, nullptr);
  }
  void TearDown() override { DestroyDialogWindow(m_dialog); }

  HWND m_dialog = nullptr;
};

TEST_F(DialogControlsTest, FindsWhatGetDlgItemFinds) {
  int found = 0;
  for (HWND child = GetWindow(m_dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    // Compared with GetDlgItem and not with child, since children may share an id. The second,
    // identical lookup covers an answer that comes from the store.
    EXPECT_EQ(DialogControl(m_dialog, id), GetDlgItem(m_dialog, id)) << id;
    EXPECT_EQ(DialogControl(m_dialog, id), GetDlgItem(m_dialog, id)) << id << ", asked again";
    ++found;
  }
  // Keeps the test from passing on a dialog with no children.
  EXPECT_GT(found, 20) << "the main window's controls";
}

TEST_F(DialogControlsTest, AControlThatWentIsNotFoundAgain) {
  HWND first = MakeChild(m_dialog, kLaterId);
  ASSERT_EQ(DialogControl(m_dialog, kLaterId), first);
  DestroyWindow(first);
  // The lookup before the destruction gave the store a handle to keep; returning it now would fail
  // here.
  EXPECT_EQ(DialogControl(m_dialog, kLaterId), nullptr);

  HWND second = MakeChild(m_dialog, kLaterId);
  EXPECT_EQ(DialogControl(m_dialog, kLaterId), second);
}

TEST_F(DialogControlsTest, AnIdWithNoControlYetIsFoundOnceItHasOne) {
  // Asked before the child exists, so that a remembered miss would show in the second lookup.
  EXPECT_EQ(DialogControl(m_dialog, kLaterId), nullptr);
  HWND later = MakeChild(m_dialog, kLaterId);
  EXPECT_EQ(DialogControl(m_dialog, kLaterId), later);
}

}  // namespace
