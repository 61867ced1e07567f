/*
 * Steers the main window by sending it the commands its controls would send, and polls from the Qt
 * event loop until that window is visible. The steering calls use the main window unchecked, so
 * they belong inside a callback given to WhenMainWindowOpen.
 */
#include "main_window.h"

#include <QTimer>
#include <cstdio>

#include "platform/core/messages.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "qt_window_of.h"
#include "res/resource.h"

namespace {

constexpr int kPollMs = 5;

void SendCommand(WORD id, WORD code) {
  AfxGetMainWnd()->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
}

}  // namespace

QWidget* ControlWidget(int id) {
  HWND control = AfxGetMainWnd() ? AfxGetMainWnd()->GetDlgItem(id) : nullptr;
  return QtWidgetOf(control);
}

// When the window is already visible, the callback runs at once inside the caller; otherwise each
// attempt hands it on to a new one-shot timer.
void WhenMainWindowOpen(std::function<void()> then) {
  CWnd* main = AfxGetMainWnd();
  QWidget* window = main ? QtWidgetOf(main->GetSafeHwnd()) : nullptr;
  if (window && window->isVisible()) {
    then();
    return;
  }
  QTimer::singleShot(kPollMs,
                     [then = std::move(then)]() mutable { WhenMainWindowOpen(std::move(then)); });
}

void ClickButton(int id) {
  SendCommand(static_cast<WORD>(id), BN_CLICKED);
}

void ChooseMenuCommand(WORD id) {
  SendCommand(id, 0);
}

void ChooseTimeSignature(TimeSignature signature) {
  // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand afterwards;
  // without it the program would not learn of the choice.
  AfxGetMainWnd()->SendDlgItemMessage(IDC_TIME_SIGNATURE, CB_SETCURSEL,
                                      static_cast<WPARAM>(signature));
  SendCommand(static_cast<WORD>(IDC_TIME_SIGNATURE), CBN_SELCHANGE);
}

void SetManualTempo(const std::string& bpm) {
  // The order matters: manual entry is opened first, and the button applies the text only once it
  // is in the field.
  ChooseMenuCommand(ID_PROGRAM_MANUAL_TEMPO);
  SetWindowText(AfxGetMainWnd()->GetDlgItem(IDC_TEMPO), bpm);
  ClickButton(IDC_SET_TEMPO);
}

void CloseProgram() {
  ChooseMenuCommand(ID_PROGRAM_EXIT);
}

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(BenchClock::now().time_since_epoch())
      .count();
}

void PrintResult(const std::string& name, const std::string& value) {
  std::printf("%s=%s\n", name.c_str(), value.c_str());
  std::fflush(stdout);
}

void PrintResult(const std::string& name, double value) {
  PrintResult(name, std::to_string(value));
}

void PrintRecord(const std::string& kind, const std::vector<long long>& fields) {
  std::string line = kind;
  for (long long field : fields) {
    line += " " + std::to_string(field);
  }
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}
