// Routing of messages through a dialog's table, its base's table, the application's and the
// default processing, on no window at all.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/messages.h"
#include "platform/framework/data_exchange.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"

namespace {

// Clicks on 1014 to 1017 fall in RoutingDialog's range row; 1018, one past kLast, has no row in
// the tables below.
constexpr WORD kFirst = 1014;
constexpr WORD kLast = 1017;
constexpr WORD kButton = 1010;
constexpr WORD kBothCommand = 300;
constexpr WORD kAppCommand = 400;
constexpr WORD kAppButton = 1020;
constexpr WORD kBoxDuringExchange = 1001;

// Handlers append their text here instead of acting, so a test sees which ran, in what order and
// how often. The tests share it, so each clears it before sending.
std::vector<std::string> g_handled;

// Command 400 has a row only here, while 300 also has one in RoutingDialog, which must take it
// first.
class RoutingApp : public CWinApp {
 public:
  BOOL RouteMessage(Message& message) override {
    static const MessageRoute<RoutingApp> kRoutes[] = {
        ON_COMMAND(kAppCommand, &RoutingApp::OnAppCommand),
        ON_COMMAND(kBothCommand, &RoutingApp::OnBothCommand),
        // A notification with the id of a command of the application must not reach it.
        ON_CLICKED(kAppButton, &RoutingApp::OnButtonClick),
    };
    return RouteThrough<CWinApp>(*this, kRoutes, message);
  }

 private:
  void OnAppCommand() { g_handled.push_back("app command"); }
  void OnBothCommand() { g_handled.push_back("app's copy"); }
  void OnButtonClick() { g_handled.push_back("app's click"); }
};

// The middle table, between RoutingDialog's and CDialog's. Its row for 1015 lies inside the
// derived range 1014 to 1017, so "base click" for that id would mean the derived table had lost
// its precedence.
class BaseDialog : public CDialog {
 public:
  BaseDialog() : CDialog(0) {}
  BOOL RouteMessage(Message& message) override {
    static const MessageRoute<BaseDialog> kRoutes[] = {
        ON_CLICKED(kButton, &BaseDialog::OnBaseClick),
        ON_CLICKED(kFirst + 1, &BaseDialog::OnBaseClick),
        ON_TIMER(&BaseDialog::OnBaseTimer),
    };
    return RouteThrough<CDialog>(*this, kRoutes, message);
  }

 protected:
  // CDialog's table names &CDialog::OnOK, but a member pointer to a virtual function calls the
  // override, so IDOK arrives here without a row in this class.
  void OnOK() override { g_handled.push_back("OnOK"); }
  void OnCancel() override { g_handled.push_back("OnCancel"); }

 private:
  void OnBaseClick() { g_handled.push_back("base click"); }
  void OnBaseTimer(UINT_PTR /*id*/) { g_handled.push_back("base timer"); }
};

class RoutingDialog : public BaseDialog {
 public:
  // Row order matters: 1014 matches both the range row and the one after it, and the first match
  // wins, so OnShadowedClick must not run.
  BOOL RouteMessage(Message& message) override {
    static const MessageRoute<RoutingDialog> kRoutes[] = {
        ON_CLICKED_RANGE(kFirst, kLast, &RoutingDialog::OnRangeClick),
        ON_CLICKED(kFirst, &RoutingDialog::OnShadowedClick),
        ON_COMMAND(kBothCommand, &RoutingDialog::OnBothCommand),
        ON_CLICKED(kBoxDuringExchange, &RoutingDialog::OnBoxNotification),
    };
    return RouteThrough<BaseDialog>(*this, kRoutes, message);
  }

  // Sends, from inside an exchange, the notification a box sends when its text is written.
  void ExchangeWithNotification() { UpdateData(FALSE); }

 protected:
  // Runs inside UpdateData, while m_bInExchange is TRUE. The nonzero lParam marks a control's
  // notification, which WindowProc drops during an exchange.
  void DoDataExchange(CDataExchange* /*pDX*/) override {
    SendMessage(WM_COMMAND, MAKEWPARAM(kBoxDuringExchange, BN_CLICKED), 1);
  }

 private:
  void OnRangeClick() { g_handled.push_back("range click"); }
  void OnShadowedClick() { g_handled.push_back("shadowed click"); }
  void OnBothCommand() { g_handled.push_back("dialog's copy"); }
  void OnBoxNotification() { g_handled.push_back("box notification"); }
};

// A control's notification names the control in lParam; a command from a menu or the framework
// has none.
constexpr LPARAM kFromControl = 1;

TEST(RoutingTest, FirstMatchingRowThenBaseThenApplication) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::vector<std::string> handled;
  };
  // An empty list means that no handler may run. Command 400 with lParam 1 matches the
  // application's row by code and id, but CDialog passes on only messages whose lParam is 0; with
  // lParam 0 the same wParam reaches OnAppCommand.
  const Case cases[] = {
      {"a range row takes each id of its range",
       WM_COMMAND,
       MAKEWPARAM(kFirst + 2, BN_CLICKED),
       kFromControl,
       {"range click"}},
      {"the first matching row wins over a later one",
       WM_COMMAND,
       MAKEWPARAM(kFirst, BN_CLICKED),
       kFromControl,
       {"range click"}},
      {"and over the base class's row",
       WM_COMMAND,
       MAKEWPARAM(kFirst + 1, BN_CLICKED),
       kFromControl,
       {"range click"}},
      {"just past the range", WM_COMMAND, MAKEWPARAM(kLast + 1, BN_CLICKED), kFromControl, {}},
      {"what the class leaves goes to its base's table",
       WM_COMMAND,
       MAKEWPARAM(kButton, BN_CLICKED),
       kFromControl,
       {"base click"}},
      {"the base's timer row", WM_TIMER, 1, 0, {"base timer"}},
      {"then the dialog's own OK", WM_COMMAND, MAKEWPARAM(IDOK, 0), 0, {"OnOK"}},
      {"and Cancel", WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0, {"OnCancel"}},
      {"a command no dialog table takes goes to the application",
       WM_COMMAND,
       MAKEWPARAM(kAppCommand, 0),
       0,
       {"app command"}},
      {"the dialog's row comes before the application's",
       WM_COMMAND,
       MAKEWPARAM(kBothCommand, 0),
       0,
       {"dialog's copy"}},
      {"a notification does not go on to the application",
       WM_COMMAND,
       MAKEWPARAM(kAppCommand, 0),
       kFromControl,
       {}},
      {"not even one the application has a row for",
       WM_COMMAND,
       MAKEWPARAM(kAppButton, BN_CLICKED),
       kFromControl,
       {}},
      {"another notification code is another event",
       WM_COMMAND,
       MAKEWPARAM(kFirst, CBN_SELCHANGE),
       kFromControl,
       {}},
      {"an unrouted message goes to the default processing", WM_PAINT, 0, 0, {}},
  };
  // CDialog looks the application up through AfxGetApp, so it has to exist while messages are
  // sent.
  RoutingApp app;
  RoutingDialog dialog;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_handled.clear();
    dialog.SendMessage(c.message, c.wParam, c.lParam);
    // EXPECT lets the remaining cases run after a mismatch, and the trace names the one that
    // failed.
    EXPECT_EQ(g_handled, c.handled);
  }
}

TEST(RoutingTest, NotificationsDuringAnExchangeAreIgnored) {
  RoutingApp app;
  RoutingDialog dialog;
  g_handled.clear();
  dialog.ExchangeWithNotification();
  EXPECT_TRUE(g_handled.empty());
  // The same message is handled once the exchange is over, so the silence above was not for want
  // of a row, and UpdateData has restored the flag.
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kBoxDuringExchange, BN_CLICKED), kFromControl);
  EXPECT_EQ(g_handled, std::vector<std::string>{"box notification"});
}

}  // namespace
