// The dialog manager on the null widget set: a real dialog of the framework, run modally, with
// what the user does posted as the widget set's reports.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/core/styles.h"
#include "platform/dialog_manager/window.h"
#include "platform/framework/dialog.h"
#include "platform/framework/wnd.h"
#include "platform/null/null_widgets.h"

namespace {

using enum ControlClass;
using widgets::Key;

constexpr UINT kDialogId = 500;
constexpr UINT kMenuId = 600;
constexpr WORD kMenuCommand = 700;

// The ids count up from 10 in the order of the rows in kItems.
enum : int {
  kLabelId = 10,
  kEditId,
  kPushId,
  kHiddenId,
  kRadio1Id,
  kRadio2Id,
  kDisabledId,
  kDefaultId,
  kComboId,
  kMeterId,
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// The tests rely on the order of these rows for the order of Tab. "Hidden" lacks WS_VISIBLE and
// "Off" is disabled, so Tab has to pass over both although they are tab stops. The radio buttons
// are no tab stops, and WS_GROUP on the first one starts their group.
constexpr DialogItem kItems[] = {
    {kLabelId, kStatic, "&Name", 0, 0, 30, 8, kChild | SS_LEFT},
    {kEditId, kEdit, "", 40, 0, 40, 12, kChild | WS_TABSTOP | WS_BORDER},
    {kPushId, kButton, "&Push", 0, 20, 40, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {kHiddenId, kButton, "Hidden", 50, 20, 40, 14, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON},
    {kRadio1Id, kButton, "", 0, 40, 10, 8, kChild | WS_GROUP | BS_AUTORADIOBUTTON},
    {kRadio2Id, kButton, "", 20, 40, 10, 8, kChild | BS_AUTORADIOBUTTON},
    {kDisabledId, kButton, "Off", 0, 60, 40, 14, kChild | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON},
    {kDefaultId, kButton, "Go", 50, 60, 40, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {kComboId, kComboBox, "", 0, 80, 40, 60, kChild | WS_TABSTOP | CBS_DROPDOWN},
    {kMeterId, kProgressBar, "", 0, 100, 80, 10, kChild | WS_BORDER},
};

// The push button is described by what the edit box shows, in the box's unit.
constexpr AccessibleText kAccessibility[] = {
    {kEditId, "Tempo", "BPM"},
    {kPushId, "Push", nullptr, kEditId},
};

// The menu's letter F belongs to no control, and the letters N and P of the controls belong to no
// menu, so each test can tell who answered.
constexpr MenuEntry kEntries[] = {{kMenuCommand, "&Command"}};
constexpr MenuPopup kPopups[] = {{"&File", kEntries}};
constexpr MenuTemplate kMenus[] = {{kMenuId, kPopups}};

// kMenuId ties the dialog to its menu bar. WS_SYSMENU and WS_MINIMIZEBOX matter to the window menu
// test, which opens that menu and minimises the dialog from it.
constexpr DialogTemplate kDialogs[] = {{
    kDialogId,
    "Test",
    100,
    120,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    0,
    kMenuId,
    kItems,
    kAccessibility,
}};

// The window menu test and the message box test compare these words exactly, the tab before Alt+F4
// included.
constexpr PlatformTexts kTexts = {.restore = "Restore",
                                  .move = "Move",
                                  .minimise = "Minimise",
                                  .close = "Close\tAlt+F4",
                                  .windowMenuName = "Window menu",
                                  .windowMenuDescription = "",
                                  .closeHelp = "Close",
                                  .ok = "OK",
                                  .errorIconName = "Error"};

// A dialog that notes the buttons clicked and the commands it gets.
class NotingDialog : public CDialog {
 public:
  NotingDialog() : CDialog(kDialogId) {}

  BOOL RouteMessage(Message& message) override {
    if (message.message == WM_COMMAND && message.lParam != 0 &&
        HIWORD(message.wParam) == BN_CLICKED) {
      // The click is noted and goes no further, so pressing a button never ends the dialog and one
      // test can press several.
      clicked.push_back(LOWORD(message.wParam));
      return TRUE;
    }
    if (message.message == WM_COMMAND && message.lParam == 0) {
      // Commands without a control, from the menu or from Escape, are noted but still passed on;
      // the framework's own handling of IDCANCEL has to end the dialog.
      commands.push_back(LOWORD(message.wParam));
    }
    return CDialog::RouteMessage(message);
  }

  // Valid only while the dialog's window exists, which is why the tests call it from steps that
  // run inside DoModal.
  widgets::Widget* Window() const { return m_hWnd->Widget(); }
  widgets::Widget* Control(int id) const { return GetDlgItem(id)->Widget(); }

  std::vector<int> clicked;
  std::vector<int> commands;
};

widgets::KeyPress Plain(Key key) {
  return {key};
}

widgets::KeyPress Shifted(Key key) {
  return {.key = key, .shift = true};
}

// The letter counts only with Key::kLetter; Alt+Space and Alt+F4 leave it at 0.
widgets::KeyPress Alt(Key key, char letter = 0) {
  return {.key = key, .letter = letter, .alt = true};
}

class DialogManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, so the module outlives each test and every dialog that reads its templates from it.
    static const ResourceModule module = {.dialogs = kDialogs, .menus = kMenus};
    AfxSetResourceModule(module);
    backend::Prepare(kTexts);
  }

  // Runs the dialog with the steps posted in turn; once they are done, the dialog ends with -1
  // unless a step ended it.
  INT_PTR Run(std::vector<std::function<void()>> steps) {
    // Posted before the dialog exists. The steps run once DoModal handles what is posted, so they
    // find the window and its controls in place.
    for (auto& step : steps) {
      null_widgets::Post(std::move(step));
    }
    return dialog.DoModal();
  }

  bool Press(const widgets::KeyPress& key) {
    return dialog_manager::KeyPressed(dialog.Window(), key);
  }

  // The focused control's id, which lets the tests compare focus by number.
  int Focused() const { return GetDlgCtrlID(GetFocus()); }

  // The test framework builds a new fixture for each test, so the noted clicks and commands start
  // empty.
  NotingDialog dialog;
};

TEST_F(DialogManagerTest, TabWalksTheShownEnabledTabStopsInTemplateOrder) {
  std::vector<int> forward;
  std::vector<int> backward;
  Run({[&] {
    // The first entry is taken before any key is pressed and shows that the dialog opens with the
    // focus in the edit box.
    forward.push_back(Focused());
    // There are four reachable tab stops, so the fourth Tab wraps round to the edit box.
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(Press(Plain(Key::kTab)));
      forward.push_back(Focused());
    }
    // Going back starts from the edit box, so the very first Shift+Tab has to wrap to the last
    // stop, the combo box.
    for (int i = 0; i < 4; ++i) {
      Press(Shifted(Key::kTab));
      backward.push_back(Focused());
    }
  }});
  EXPECT_EQ(forward, (std::vector<int>{kEditId, kPushId, kDefaultId, kComboId, kEditId}));
  EXPECT_EQ(backward, (std::vector<int>{kComboId, kDefaultId, kPushId, kEditId}));
}

TEST_F(DialogManagerTest, TabFromAClickedRadioButtonGoesOnFromItsPlace) {
  int afterRadio = 0;
  Run({[&] {
    // The second radio button is no tab stop, yet Tab must count from its row. The next row,
    // "Off", is disabled, so the focus lands on "Go".
    widgets::Focus(dialog.Control(kRadio2Id));
    dialog_manager::Clicked(dialog.Control(kRadio2Id));
    Press(Plain(Key::kTab));
    afterRadio = Focused();
  }});
  EXPECT_EQ(afterRadio, kDefaultId);
}

TEST_F(DialogManagerTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
  Run({[&] {
    widgets::Focus(dialog.Control(kPushId));
    Press(Plain(Key::kEnter));
    widgets::Focus(dialog.Control(kEditId));
    // The edit box is no push button, so this Enter goes to "Go", the default button. The first
    // Enter went to the focused "Push" instead.
    Press(Plain(Key::kEnter));
    // A disabled default button is not pressed, and nothing else is in its place.
    widgets::SetEnabled(dialog.Control(kDefaultId), false);
    Press(Plain(Key::kEnter));
  }});
  // Two entries for three presses: the last Enter added nothing.
  EXPECT_EQ(dialog.clicked, (std::vector<int>{kPushId, kDefaultId}));
}

TEST_F(DialogManagerTest, EscapeAndTheCloseBoxCancel) {
  // The three ways reach the dialog differently: Escape sends IDCANCEL itself, Alt+F4 sends a
  // system command to close, and the close box is a report from the widget set.
  const std::pair<const char*, std::function<void(NotingDialog&)>> ways[] = {
      {"Escape", [](NotingDialog& d) { dialog_manager::KeyPressed(d.Window(), {Key::kEscape}); }},
      {"the close box", [](NotingDialog& d) { dialog_manager::CloseAsked(d.Window()); }},
      {"Alt+F4", [](NotingDialog& d) { dialog_manager::KeyPressed(d.Window(), Alt(Key::kF4)); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    // Each way ends its dialog, so each needs a new one. The step may hold references to it and to
    // the loop's variables because DoModal returns only after the step has run.
    NotingDialog closing;
    null_widgets::Post([&closing, &way] { way(closing); });
    EXPECT_EQ(closing.DoModal(), IDCANCEL);
  }
}

TEST_F(DialogManagerTest, AnAccessKeyPressesItsButtonAndALabelsGoesToTheNextTabStop) {
  int afterLabel = 0;
  Run({[&] {
    EXPECT_TRUE(Press(Alt(Key::kLetter, 'P')));
    // The focus is moved away first, so that finding it in the edit box afterwards proves that the
    // label's key moved it.
    widgets::Focus(dialog.Control(kDefaultId));
    EXPECT_TRUE(Press(Alt(Key::kLetter, 'N')));
    afterLabel = Focused();
    // No control has Q: the menu bar's own keys are the widget set's.
    EXPECT_FALSE(Press(Alt(Key::kLetter, 'Q')));
  }});
  // Only P clicked something; the label's key moves the focus without a click.
  EXPECT_EQ(dialog.clicked, (std::vector<int>{kPushId}));
  EXPECT_EQ(afterLabel, kEditId);
}

TEST_F(DialogManagerTest, AClickChecksAnAutoRadioButtonAndUnchecksItsGroup) {
  std::vector<LRESULT> checks;
  Run({[&] {
    // Both buttons are checked by request, a state that clicks alone cannot produce. The click on
    // the second one must then uncheck the first and leave the second checked.
    dialog.SendDlgItemMessage(kRadio1Id, BM_SETCHECK, BST_CHECKED);
    dialog.SendDlgItemMessage(kRadio2Id, BM_SETCHECK, BST_CHECKED);
    // A request checks that button alone.
    checks.push_back(dialog.SendDlgItemMessage(kRadio1Id, BM_GETCHECK));
    dialog_manager::Clicked(dialog.Control(kRadio2Id));
    checks.push_back(dialog.SendDlgItemMessage(kRadio1Id, BM_GETCHECK));
    checks.push_back(dialog.SendDlgItemMessage(kRadio2Id, BM_GETCHECK));
  }});
  EXPECT_EQ(checks, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED}));
}

TEST_F(DialogManagerTest, TheControlsAnswerTheirRequests) {
  Run({[&] {
    // CB_ADDSTRING answers the index of the new item, so the first gives 0 and the second 1.
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a")),
              0);
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b")),
              1);
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_SETCURSEL, 1), 1);
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_GETCURSEL), 1);
    // With two items, index 2 is just past the end. The request fails and also clears the earlier
    // choice, as the next line shows.
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_SETCURSEL, 2), CB_ERR);
    EXPECT_EQ(dialog.SendDlgItemMessage(kComboId, CB_GETCURSEL), -1);

    // The meter shows a position clamped into its range; it answers the one it was given.
    EXPECT_EQ(dialog.SendDlgItemMessage(kMeterId, PBM_SETPOS, static_cast<WPARAM>(-5)), 0);
    EXPECT_EQ(dialog.Control(kMeterId)->meter, 0);
    EXPECT_EQ(dialog.SendDlgItemMessage(kMeterId, PBM_GETPOS), -5);
    dialog.SendDlgItemMessage(kMeterId, PBM_SETPOS, 250);
    EXPECT_EQ(dialog.Control(kMeterId)->meter, 100);

    dialog.SendDlgItemMessage(kEditId, EM_SETREADONLY, TRUE);
    // The flag must show in the window's style as well as in the widget. Read-only stops the user,
    // not the program, so the text set next still goes in.
    EXPECT_TRUE(GetWindowStyle(dialog.GetDlgItem(kEditId)) & ES_READONLY);
    SetWindowText(dialog.GetDlgItem(kEditId), "12345");
    dialog.SendDlgItemMessage(kEditId, EM_SETSEL, 1, -1);
    // An end of -1 means the end of the five characters, so 1 comes back in the low word and 5 in
    // the high word.
    EXPECT_EQ(dialog.SendDlgItemMessage(kEditId, EM_GETSEL), MAKEWPARAM(1, 5));
  }});
}

TEST_F(DialogManagerTest, ASingleLineBoxKeepsTheFirstLineOfWhatIsPasted) {
  // Pairs of pasted text and what must remain. A line break or a zero character ends the first
  // line, and a text that starts with a break leaves nothing. The explicit length 3 keeps the zero
  // character and the 8 in the string, which would otherwise stop after the 7.
  const std::pair<std::string, std::string> pastes[] = {
      {"120\r\n", "120"},
      {"12\n3", "12"},
      {std::string("7\0"
                   "8",
                   3),
       "7"},
      {"\n90", ""},
      {"plain", "plain"},
  };
  for (const auto& [pasted, kept] : pastes) {
    SCOPED_TRACE(pasted);
    NotingDialog box;
    std::string seen;
    null_widgets::Post([&] {
      for (int id : {kEditId, kComboId}) {
        // The text is put straight into the widget and then reported, as when the user pastes.
        // SetWindowText would take the program's path and leave TextEdited untested.
        box.Control(id)->text = pasted;
        dialog_manager::TextEdited(box.Control(id));
        EXPECT_EQ(GetWindowText(box.GetDlgItem(id)), kept) << "control " << id;
      }
    });
    box.DoModal();
  }
}

TEST_F(DialogManagerTest, AButtonDescribedByABoxFollowsItsTextSetOrTyped) {
  std::vector<std::string> seen;
  // Notes the button's name and description as they are at that moment. It is posted between the
  // changes, so each entry shows the effect of the one before it.
  const auto described = [&] {
    const widgets::Widget* button = dialog.Control(kPushId);
    seen.push_back(button->accessibleName + ": " + button->accessibleDescription);
  };
  Run({
      described,
      [&] { SetWindowText(dialog.GetDlgItem(kEditId), "120"); },
      described,
      [&] {
        // The line break must be gone before the description is built, or it would stand between
        // 96 and BPM.
        dialog.Control(kEditId)->text = "96\r\n";
        dialog_manager::TextEdited(dialog.Control(kEditId));
      },
      described,
      [&] { SetWindowText(dialog.GetDlgItem(kEditId), ""); },
      described,
  });
  // An empty box gives an empty description, with no unit left standing alone.
  EXPECT_EQ(seen, (std::vector<std::string>{"Push: ", "Push: 120 BPM", "Push: 96 BPM", "Push: "}));
}

TEST_F(DialogManagerTest, AltWithALetterPressesAControlElseOpensItsMenu) {
  struct Case {
    char letter;
    bool handled;
    int popup;
    std::vector<int> clicked;
  };
  // F belongs only to the menu, P only to a button, Z to neither. A popup of -1 means that no menu
  // was opened, so the P row also shows that a control's key does not open a menu as well.
  const Case cases[] = {
      {'F', true, 0, {}},
      {'P', true, -1, {kPushId}},
      {'Z', false, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    NotingDialog box;
    null_widgets::Post([&] {
      EXPECT_EQ(dialog_manager::KeyPressed(box.Window(), Alt(Key::kLetter, c.letter)), c.handled);
      // Read after the key press, because that press is what opens the popup.
      EXPECT_EQ(null_widgets::TakeOpenedMenuBarPopup(), c.popup);
    });
    box.DoModal();
    EXPECT_EQ(box.clicked, c.clicked);
  }
}

TEST_F(DialogManagerTest, TheWindowMenuIsGreyedByTheWindowsState) {
  // Writes a menu as one string: greyed entries in brackets, a separator, which has no text, as a
  // dash, and a bar after each entry.
  const auto entries = [](const std::vector<widgets::MenuItem>& items) {
    std::string seen;
    for (const widgets::MenuItem& item : items) {
      seen += (item.text.empty() ? "-" : (item.enabled ? item.text : "[" + item.text + "]")) + "|";
    }
    return seen;
  };
  std::vector<std::string> shown;
  Run({
      [&] { Press(Alt(Key::kSpace)); },
      [&] {
        shown.push_back(entries(null_widgets::ShownMenu()));
        // The choice is reported before the closing, and the minimising is checked only in the
        // step after both.
        dialog_manager::MenuChosen(dialog.Window(), SC_MINIMIZE);
        dialog_manager::MenuClosed(dialog.Window());
      },
      [&] {
        EXPECT_TRUE(dialog.IsIconic());
        Press(Alt(Key::kSpace));
      },
      [&] {
        shown.push_back(entries(null_widgets::ShownMenu()));
        dialog_manager::MenuClosed(dialog.Window());
      },
  });
  // Restore and Minimise swap places: the first is greyed while the window is open, the second
  // while it is minimised.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "[Restore]|Move|Minimise|-|Close\tAlt+F4|",
                       "Restore|Move|[Minimise]|-|Close\tAlt+F4|",
                   }));
}

TEST_F(DialogManagerTest, ADialogThatEndsWhileItsWindowMenuIsOpenEndsAtOnce) {
  const INT_PTR result = Run({
      [&] { Press(Alt(Key::kSpace)); },
      [&] { dialog.EndDialog(IDOK); },
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(null_widgets::MenuIsOpen());
}

TEST_F(DialogManagerTest, AMenuBarCommandReachesTheDialog) {
  Run({[&] { dialog_manager::MenuChosen(dialog.Window(), kMenuCommand); }});
  // The menu command arrives with an lParam of 0, so it lands in commands and not among the
  // clicks.
  EXPECT_EQ(dialog.commands, (std::vector<int>{kMenuCommand}));
}

TEST_F(DialogManagerTest, AMessageBoxRunsUntilItIsAnswered) {
  struct Case {
    const char* name;
    void (*answer)(widgets::Widget* box);
  };
  // Each row answers the box in one way, through the same reports a widget set would send.
  const Case cases[] = {
      {"OK",
       [](widgets::Widget* box) {
         dialog_manager::Clicked(null_widgets::ControlWithText(box, "OK"));
       }},
      {"Enter", [](widgets::Widget* box) { dialog_manager::KeyPressed(box, {Key::kEnter}); }},
      {"Escape", [](widgets::Widget* box) { dialog_manager::KeyPressed(box, {Key::kEscape}); }},
      {"the close box", [](widgets::Widget* box) { dialog_manager::CloseAsked(box); }},
  };
  Run({[&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::string caption;
      std::string iconName;
      // MessageBox does not return until the box is answered, so the answer has to be posted
      // before the call. It then runs while the box is up, inside the step that opened it.
      null_widgets::Post([&] {
        widgets::Widget* box = null_widgets::ShownWindow(widgets::WindowRole::kAlert);
        ASSERT_NE(box, nullptr);
        caption = box->text;
        for (const auto& control : box->children) {
          // The icon is one of the box's controls. Its accessible name must be the one given to
          // Prepare in kTexts.
          if (control->boxIcon == widgets::BoxIcon::kError) {
            iconName = control->accessibleName;
          }
        }
        c.answer(box);
      });
      // OK is the only button, so Escape and the close box answer IDOK too, not IDCANCEL.
      EXPECT_EQ(dialog.MessageBox("text", "caption", MB_OK | MB_ICONERROR), IDOK);
      EXPECT_EQ(caption, "caption");
      EXPECT_EQ(iconName, "Error");
      // The box must be gone by the time the call returns, or the next row could find the old one.
      EXPECT_EQ(null_widgets::ShownWindow(widgets::WindowRole::kAlert), nullptr);
    }
  }});
}

}  // namespace
