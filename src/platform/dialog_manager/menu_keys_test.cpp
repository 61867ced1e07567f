// Keys in an open menu, on the null widget set: what the dialog manager answers for each, and
// what its answer leads to once the widget set has done it.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/core/styles.h"
#include "platform/dialog_manager/window.h"
#include "platform/framework/dialog.h"
#include "platform/null/null_widgets.h"

namespace {

using widgets::Key;
using widgets::MenuAnswer;
using widgets::MenuStep;

constexpr UINT kDialogId = 510;
constexpr UINT kMenuId = 610;
constexpr int kWindowMenu = -1;
constexpr widgets::KeyPress kAltSpace = {.key = Key::kSpace, .alt = true};

enum : WORD { kSave = 710, kExit, kSecond, kDash, kBold, kUndo };

// The marks the access-key rule reads: a letter marked in either case, a digit, a mark before a
// sign, which is no access key and ends the search, and a doubled ampersand, which stands for one.
constexpr MenuEntry kFileEntries[] = {
    {kSave, "&Save"},  {0, nullptr},       {kExit, "e&xit"},
    {kSecond, "&2nd"}, {kDash, "&-&Dash"}, {kBold, "&&Bold"},
};
constexpr MenuEntry kEditEntries[] = {{kUndo, "&Undo"}};
constexpr MenuPopup kPopups[] = {{"&File", kFileEntries}, {"&Edit", kEditEntries}};
constexpr MenuTemplate kMenus[] = {{kMenuId, kPopups}};

constexpr DialogTemplate kDialogs[] = {{
    kDialogId,
    "Menus",
    100,
    60,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    0,
    kMenuId,
    {},
    {},
}};

// The window menu of a window that is not minimised: Restore is greyed.
constexpr PlatformTexts kTexts = {.restore = "&Restore",
                                  .move = "&Move",
                                  .minimise = "Mi&nimise",
                                  .close = "&Close\tAlt+F4",
                                  .windowMenuName = "Window menu",
                                  .windowMenuDescription = "",
                                  .closeHelp = "Close"};

// A dialog that notes the commands it gets.
class MenuDialog : public CDialog {
 public:
  MenuDialog() : CDialog(kDialogId) {}

  BOOL RouteMessage(Message& message) override {
    if (message.message == WM_COMMAND && message.lParam == 0) {
      commands.push_back(LOWORD(message.wParam));
    }
    return CDialog::RouteMessage(message);
  }

  widgets::Widget* Window() const { return m_hWnd->Widget(); }

  std::vector<int> commands;
};

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const ResourceModule module = {.dialogs = kDialogs, .menus = kMenus};
    AfxSetResourceModule(module);
    backend::Prepare(kTexts);
  }

  // Runs the dialog with the steps posted in turn; it ends with -1 unless a step ended it.
  INT_PTR Run(std::vector<std::function<void()>> steps) {
    for (auto& step : steps) {
      null_widgets::Post(std::move(step));
    }
    return dialog.DoModal();
  }

  MenuDialog dialog;
};

TEST_F(MenuKeysTest, EachKeyOfAnOpenMenuHasOneAnswer) {
  struct Case {
    const char* name;
    int popup;
    widgets::KeyPress key;
    MenuAnswer answer;
  };
  const Case cases[] = {
      {"Down walks", 0, {Key::kDown}, {MenuStep::kWalk}},
      {"End walks", kWindowMenu, {Key::kEnd}, {MenuStep::kWalk}},
      {"Right to the next menu", 0, {Key::kRight}, {MenuStep::kOpenPopup, 1}},
      {"Right from the last wraps", 1, {Key::kRight}, {MenuStep::kOpenPopup, 0}},
      {"Left to the menu before", 1, {Key::kLeft}, {MenuStep::kOpenPopup, 0}},
      {"Left from the first leaves for the window menu", 0, {Key::kLeft}, {MenuStep::kLeave}},
      {"Right from the window menu", kWindowMenu, {Key::kRight}, {MenuStep::kOpenPopup, 0}},
      {"Left from the window menu", kWindowMenu, {Key::kLeft}, {}},
      {"Enter chooses the highlighted", 0, {Key::kEnter}, {MenuStep::kChoose, -1}},
      {"Space chooses the highlighted", kWindowMenu, {Key::kSpace}, {MenuStep::kChoose, -1}},
      {"a capital mark", 0, {Key::kLetter, 'S'}, {MenuStep::kChoose, 0}},
      {"a small mark, separator counted", 0, {Key::kLetter, 'X'}, {MenuStep::kChoose, 2}},
      {"Shift with the letter",
       0,
       {.key = Key::kLetter, .letter = 'X', .shift = true},
       {MenuStep::kChoose, 2}},
      {"Alt with the letter",
       0,
       {.key = Key::kLetter, .letter = 'X', .alt = true},
       {MenuStep::kChoose, 2}},
      {"Control with the letter", 0, {.key = Key::kLetter, .letter = 'X', .control = true}, {}},
      {"a digit", 0, {Key::kLetter, '2'}, {MenuStep::kChoose, 3}},
      {"after a mark before a sign", 0, {Key::kLetter, 'D'}, {}},
      {"after a doubled ampersand", 0, {Key::kLetter, 'B'}, {}},
      {"a letter of no entry", 0, {Key::kLetter, 'Q'}, {}},
      {"the letter of another menu", 0, {Key::kLetter, 'U'}, {}},
      {"a letter of the window menu", kWindowMenu, {Key::kLetter, 'C'}, {MenuStep::kChoose, 4}},
      {"a greyed entry's letter", kWindowMenu, {Key::kLetter, 'R'}, {}},
      {"Escape closes", 0, {Key::kEscape}, {MenuStep::kClose}},
      {"Escape closes the window menu", kWindowMenu, {Key::kEscape}, {MenuStep::kClose}},
      {"F10 leaves", 0, {Key::kF10}, {MenuStep::kLeave}},
      {"Shift+F10", 0, {.key = Key::kF10, .shift = true}, {}},
      {"Tab", 0, {Key::kTab}, {}},
      {"a menu that is not there", 2, {Key::kEnter}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuDialog box;
    MenuAnswer answer;
    null_widgets::Post([&] {
      if (c.popup == kWindowMenu) {
        dialog_manager::KeyPressed(box.Window(), kAltSpace);
      }
    });
    null_widgets::Post(
        [&] { answer = dialog_manager::MenuKeyPressed(box.Window(), c.popup, c.key); });
    // A click outside closes whatever menu is open.
    null_widgets::Post([&] {
      widgets::CloseMenus(box.Window());
      dialog_manager::MenuClosed(box.Window());
    });
    box.DoModal();
    EXPECT_EQ(answer, c.answer);
  }
}

// Under a window manager that keeps Alt+Space, the menu bar is the keyboard's way in.
TEST_F(MenuKeysTest, LeftFromTheFirstMenuOpensTheWindowMenuWhoseKeysChoose) {
  const INT_PTR result = Run({
      [&] { null_widgets::PressMenuKey(dialog.Window(), 0, {Key::kLeft}); },
      [&] {
        null_widgets::PressMenuKey(dialog.Window(), kWindowMenu, {Key::kLetter, 'C'});
      },
  });
  // The window menu's Close sent the close command, which cancels the dialog.
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(MenuKeysTest, RightFromTheWindowMenuClosesItForTheMenuBar) {
  std::vector<int> popups;
  Run({
      [&] { dialog_manager::KeyPressed(dialog.Window(), kAltSpace); },
      [&] {
        null_widgets::PressMenuKey(dialog.Window(), kWindowMenu, {Key::kRight});
        popups.push_back(null_widgets::TakeOpenedMenuBarPopup());
        null_widgets::PressMenuKey(dialog.Window(), 0, {Key::kLetter, 'X'});
      },
  });
  EXPECT_EQ(popups, (std::vector<int>{0}));
  // The menu bar's command is sent at once, not kept as the window menu's choice.
  EXPECT_EQ(dialog.commands, (std::vector<int>{kExit}));
}

}  // namespace
