/*
 * Moves three integers between a dialog's members and its edit boxes through UpdateData, and
 * checks both directions on a dialog that is really open. The steps of a test are queued on a
 * zero-delay timer before DoModal, so they run inside the dialog's event loop. A refused box makes
 * UpdateData open a message box and wait there, so the click that closes it has to be queued
 * before the call.
 */
#include "platform/framework/data_exchange.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/messages.h"
#include "platform/core/resource_module.h"
#include "platform/core/styles.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "qt_message_box.h"

namespace {

constexpr UINT kTemplateId = 1;
constexpr DWORD kBox = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// The ids run on from 11 without a gap, because the read-back test reaches a box as 11 + box.
constexpr DialogItem kItems[] = {
    {11, ControlClass::kEdit, "", 10, 10, 40, 12, kBox},
    {12, ControlClass::kEdit, "", 10, 30, 40, 12, kBox},
    {13, ControlClass::kEdit, "", 10, 50, 40, 12, kBox},
};
const DialogTemplate kDialogs[] = {
    {kTemplateId, "Three boxes", 100, 80, WS_POPUP | WS_CAPTION, 0, 0, kItems}};
const ResourceModule kResources = {.dialogs = kDialogs};

// Three integers bound to three boxes, in box order.
class ThreeBoxDialog : public CDialog {
 public:
  ThreeBoxDialog() : CDialog(kTemplateId) {}
  // No text in the tests converts to 7, 8 or 9, so a member still at its start value shows that
  // nothing was stored in it.
  std::array<std::int32_t, 3> m_values{7, 8, 9};

 protected:
  // Serves both directions. The order of the calls is the order of reading: a refusal at box 12
  // comes after m_values[0] is stored and leaves m_values[2] alone.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 11, m_values[0]);
    DDX_Text(pDX, 12, m_values[1]);
    DDX_Text(pDX, 13, m_values[2]);
  }
};

// Closes the message box that the read-back opens, as the user would, noting what it said.
void CloseMessageBoxSoon(std::optional<QtMessageBox>& seen) {
  QTimer::singleShot(0, [&seen] {
    seen = MessageBoxOpenNow();
    if (seen && seen->ok) {
      seen->ok->click();
    }
  });
}

// Runs body while the dialog is open, then ends it.
void WhileOpen(ThreeBoxDialog& dialog, const std::function<void()>& body) {
  // Capturing by reference works because DoModal below keeps this frame alive until the lambda has
  // ended the dialog. A failed ASSERT in body returns from body alone, so EndDialog still runs.
  QTimer::singleShot(0, [&] {
    body();
    dialog.EndDialog(IDOK);
  });
  dialog.DoModal();
}

class DataExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetResourceModule(kResources);
    m_app.m_pszAppName = "kadenzo";
  }
  CWinApp m_app;
};

TEST_F(DataExchangeTest, RefreshWritesEachValueAsDecimal) {
  ThreeBoxDialog dialog;
  // The smallest 32-bit integer is written as a subtraction, since 2147483648 does not fit an int
  // before the minus applies.
  dialog.m_values = {-2147483647 - 1, 0, 120};
  WhileOpen(dialog, [&] {
    dialog.UpdateData(FALSE);
    EXPECT_EQ(GetWindowText(dialog.GetDlgItem(11)), "-2147483648");
    EXPECT_EQ(GetWindowText(dialog.GetDlgItem(12)), "0");
    EXPECT_EQ(GetWindowText(dialog.GetDlgItem(13)), "120");
  });
}

TEST_F(DataExchangeTest, ReadBackStopsAtTheFirstRefusedBox) {
  struct Case {
    std::array<const char*, 3> texts;
    bool accepted;
    std::array<std::int32_t, 3> values;
    int focusedBox;  // the refused box, which ends with the focus and all its text selected
  };
  // In the first row 120 and 5 are stored, then "-0" is refused, so the third value stays 9. In
  // the last row, numbers out of range are accepted and end at the 32-bit limits.
  const Case cases[] = {
      {{" 120 ", "+5", "-0"}, false, {120, 5, 9}, 13},
      {{"1", "abc", "3"}, false, {1, 8, 9}, 12},
      {{"", "4", "5"}, false, {7, 8, 9}, 11},
      {{"99999999999", "-99999999999", "000"}, true, {2147483647, -2147483647 - 1, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.texts[0]) + "|" + c.texts[1] + "|" + c.texts[2]);
    ThreeBoxDialog dialog;
    std::optional<QtMessageBox> message;
    WhileOpen(dialog, [&] {
      for (int box = 0; box < 3; ++box) {
        SetWindowText(dialog.GetDlgItem(11 + box), c.texts[box]);
      }
      CloseMessageBoxSoon(message);
      EXPECT_EQ(dialog.UpdateData(TRUE), c.accepted);
      EXPECT_EQ(dialog.m_values, c.values);
      if (c.accepted) {
        EXPECT_FALSE(message.has_value());
        return;
      }
      ASSERT_TRUE(message.has_value());
      EXPECT_EQ(message->text, "Please enter an integer.");
      EXPECT_EQ(message->caption, "kadenzo");
      EXPECT_EQ(message->icon, widgets::BoxIcon::kExclamation);
      // The box has no owner here (the test sets no main window), so nothing gives the dialog
      // the keyboard back when it closes.
      QApplication::setActiveWindow(QApplication::activeModalWidget());
      HWND refused = dialog.GetDlgItem(c.focusedBox);
      EXPECT_EQ(GetFocus(), refused);
      const std::size_t length = GetWindowText(refused).size();
      // EM_GETSEL packs the start in the low word and the end in the high word: for "abc" that is
      // 0 and 3. The texts are ASCII, so bytes and characters count the same.
      EXPECT_EQ(SendMessage(refused, EM_GETSEL), static_cast<LRESULT>(MAKEWPARAM(0, length)));
    });
  }
}

}  // namespace
