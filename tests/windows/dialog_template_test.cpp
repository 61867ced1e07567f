// The program's dialogs as the system makes them from the backend's in-memory templates: every
// item of a template is a child of the system's class, with its id, text and style, in order.

#include <string>

#include <gtest/gtest.h>

#include "platform/win32/dialog_window.h"
#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"
#include "program_templates.h"

namespace {

// The test compares these without regard to case, so only the spelling has to match the class name
// the window reports.
const wchar_t* ClassName(ControlClass controlClass) {
  switch (controlClass) {
    case ControlClass::kButton:
      return L"Button";
    case ControlClass::kEdit:
      return L"Edit";
    case ControlClass::kStatic:
      return L"Static";
    case ControlClass::kComboBox:
      return L"ComboBox";
    case ControlClass::kProgressBar:
      return L"msctls_progress32";
  }
  return L"";
}

// Bits that the system turns into something else: the border of a box or meter becomes a sunken
// edge, and a drop-down box hands its scroll bar to its list.
std::uint32_t StyleTheSystemMoves(ControlClass controlClass) {
  switch (controlClass) {
    case ControlClass::kEdit:
    case ControlClass::kProgressBar:
      return WS_BORDER;
    case ControlClass::kComboBox:
      return WS_VSCROLL;
    default:
      return 0;
  }
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Runs each test once per template, passed by address. The common control classes are registered
// before the first test, because a dialog with a progress bar cannot be created while that class
// is unknown.
class DialogTemplateTest : public testing::TestWithParam<const DialogTemplate*> {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
  }
};

TEST_P(DialogTemplateTest, EveryItemIsAChildInTemplateOrder) {
  const DialogTemplate& dialogTemplate = *GetParam();
  const backend::DialogResources resources{dialogTemplate, nullptr, {}};
  HWND dialog = OpenDialogWindow(resources, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "a dialog shows when it runs, not before";

  // Children and items are walked in step, so one missing or misplaced child shows up at the item
  // where the order first differs.
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const DialogItem& item : dialogTemplate.items) {
    ASSERT_NE(child, nullptr) << "no child for item " << item.id;
    EXPECT_EQ(GetDlgCtrlID(child), item.id);
    EXPECT_EQ(_wcsicmp(ClassOf(child).c_str(), ClassName(item.controlClass)), 0)
        << "item " << item.id;
    const std::uint32_t moved = StyleTheSystemMoves(item.controlClass);
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(child, GWL_STYLE));
    // Only bits the template asks for are compared, so the system may add others. An edit item
    // with WS_BORDER and WS_TABSTOP (0x00810000) loses the border through moved, and both sides
    // are then checked for 0x00010000 alone.
    EXPECT_EQ(style & item.style & ~moved, item.style & ~moved) << "item " << item.id;
    // The static type is a number in the low bits, not a flag, so it has to be masked out before
    // it is compared with SS_ICON.
    const bool icon =
        item.controlClass == ControlClass::kStatic && (item.style & SS_TYPEMASK) == SS_ICON;
    if (!icon && item.controlClass != ControlClass::kComboBox) {
      wchar_t text[256] = {};
      GetWindowTextW(child, text, 256);
      EXPECT_EQ(Narrow(text), item.text) << "item " << item.id;
    }
    child = GetWindow(child, GW_HWNDNEXT);
  }
  // The loop ends with the items, so a surplus child would be seen only here.
  EXPECT_EQ(child, nullptr) << "more children than items";
  DestroyDialogWindow(dialog);
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_P(DialogTemplateTest, CaptionIsTheTemplates) {
  const DialogTemplate& dialogTemplate = *GetParam();
  HWND dialog = OpenDialogWindow({dialogTemplate, nullptr, {}}, nullptr);
  ASSERT_NE(dialog, nullptr);
  wchar_t caption[256] = {};
  GetWindowTextW(dialog, caption, 256);
  EXPECT_EQ(Narrow(caption), dialogTemplate.caption);
  DestroyDialogWindow(dialog);
}

// The templates are held by pointer, so both functions must return references to objects that
// outlive the tests.
INSTANTIATE_TEST_SUITE_P(ProgramDialogs, DialogTemplateTest,
                         testing::Values(&MainDialogTemplate(), &AboutDialogTemplate()));

// Opens the same template with and without a menu and compares the client areas. Equal sizes mean
// that the window grew by the menu bar and the controls kept their room.
TEST(MenuBarTest, TakesItsHeightFromTheWindowNotTheLayout) {
  HWND bare = OpenDialogWindow({MainDialogTemplate(), nullptr, {}}, nullptr);
  HWND withMenu = OpenDialogWindow({MainDialogTemplate(), &MainMenuTemplate(), {}}, nullptr);
  ASSERT_NE(bare, nullptr);
  ASSERT_NE(withMenu, nullptr);
  RECT bareClient;
  RECT menuClient;
  GetClientRect(bare, &bareClient);
  GetClientRect(withMenu, &menuClient);
  EXPECT_EQ(menuClient.right, bareClient.right);
  EXPECT_EQ(menuClient.bottom, bareClient.bottom);
  // Without this check the sizes would also agree if no menu had been attached.
  EXPECT_NE(GetMenu(withMenu), nullptr);
  DestroyDialogWindow(bare);
  DestroyDialogWindow(withMenu);
}

}  // namespace
