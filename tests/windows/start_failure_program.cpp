/*
 * Runs AfxWinMain with an app whose dialog cannot be made, for one of two causes, and returns its
 * status with the texts of the message box. The watch starts before AfxWinMain, which does not
 * return while the box is open.
 */
#include "start_failure_program.h"

#include <cstdint>

#include "platform/core/resource_module.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "res/resource.h"
#include "res/resources.h"
#include "start_failure_box.h"

namespace {

constexpr UINT kMissingTemplate = 900;

class NoWindowApp : public CWinApp {
 public:
  explicit NoWindowApp(bool missingTemplate) : m_missingTemplate(missingTemplate) {}

  BOOL InitInstance() override {
    CDialog dialog(m_missingTemplate ? kMissingTemplate : IDD_ABOUTBOX);
    CWnd noWindow;
    // A handle that names no window.
    noWindow.m_hWnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x7ff0));
    CDialog owned(IDD_ABOUTBOX, &noWindow);
    // Both dialogs are constructed, but only the chosen one is run.
    CDialog& shown = m_missingTemplate ? dialog : owned;
    m_pMainWnd = &shown;
    shown.DoModal();
    noWindow.m_hWnd = nullptr;
    // The dialogs are locals, so the app must not keep a pointer to one past this return.
    m_pMainWnd = nullptr;
    return FALSE;
  }

 private:
  bool m_missingTemplate;
};

}  // namespace

StartFailureRun RunProgramWhoseWindowFails(bool missingTemplate) {
  AfxSetResourceModule(KadenzoResources());
  NoWindowApp app(missingTemplate);
  char name[] = "Kadenzo.exe";
  char* argv[] = {name, nullptr};
  WatchForFailureBox();
  StartFailureRun run;
  run.status = AfxWinMain(1, argv);
  const FailureBox box = SeenFailureBox();
  run.caption = box.caption;
  run.text = box.text;
  return run;
}
