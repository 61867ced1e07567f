/*
 * Carries the program from start to exit status. The constructor of CWinApp puts the object into
 * g_pApp, where the free functions find it, so the object must exist before AfxWinMain runs.
 * AfxWinMain starts the backend, names the application, calls InitInstance and, if that returns
 * TRUE, the event loop, then ExitInstance. A main window that fails on the way is remembered in
 * g_mainWindowFailed until the status is settled.
 */
#include "platform/framework/win_app.h"

#include <filesystem>

#include "platform/backend.h"
#include "platform/core/resource_module.h"
#include "platform/core/timer_queue.h"
#include "platform/framework/wnd.h"

namespace {

CWinApp* g_pApp = nullptr;
// Whether the main window could not be made: the program then ends with a status that says so.
bool g_mainWindowFailed = false;
constexpr int kStatusWindowNotCreated = 1;

// Wakes the backend whenever the earliest timer of the queue may have changed.
class TimerWakeUps final : public TimerQueue::ScheduleListener {
 public:
  explicit TimerWakeUps(TimerQueue& queue) : m_queue(queue) { m_queue.SetScheduleListener(this); }
  ~TimerWakeUps() { m_queue.SetScheduleListener(nullptr); }
  TimerWakeUps(const TimerWakeUps&) = delete;
  TimerWakeUps& operator=(const TimerWakeUps&) = delete;

  void ScheduleChanged() override { backend::WakeAt(m_queue.NextWake()); }

 private:
  TimerQueue& m_queue;
};

}  // namespace

CWinApp::CWinApp() {
  g_pApp = this;
}

CWinApp::~CWinApp() {
  if (g_pApp == this) {
    g_pApp = nullptr;
  }
}

void CWinApp::OnHelp() {
  ++m_nHelpCommands;
  const char* help = AfxHelpText();
  if (!help) {
    return;
  }
  backend::ShowHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr,
                    m_pszAppName + AfxPlatformTexts().helpTitleSuffix, help);
}

CWinApp* AfxGetApp() {
  return g_pApp;
}

CWnd* AfxGetMainWnd() {
  return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

void AfxWindowNotCreated(const CWnd& window) {
  const std::string caption = g_pApp ? g_pApp->m_pszAppName : std::string();
  backend::ReportFailure(AfxPlatformTexts().windowNotCreated, caption);
  // Compared by address, so m_pMainWnd must already point at the window when its creation fails.
  if (&window == AfxGetMainWnd()) {
    g_mainWindowFailed = true;
  }
}

void AfxWinInit(const char* executablePath) {
  if (g_pApp) {
    g_pApp->m_pszAppName = std::filesystem::path(executablePath).stem().string();
  }
  backend::Prepare(AfxPlatformTexts());
}

int AfxWinMain(int argc, char** argv) {
  g_mainWindowFailed = false;
  backend::Start(argc, argv);
  AfxWinInit(argc > 0 ? argv[0] : "");
  int status = 0;
  {
    // The block ends the listener before backend::Finish, so no timer change reaches a finished
    // backend.
    const TimerWakeUps wakeUps(TimerQueue::Current());
    CWinApp* app = AfxGetApp();
    if (app && app->InitInstance()) {
      backend::RunEventLoop();
    }
    status = app ? app->ExitInstance() : 0;
  }
  // A status of the application's own wins: 3 stays 3, while 0 becomes 1.
  if (g_mainWindowFailed && status == 0) {
    status = kStatusWindowNotCreated;
  }
  backend::Finish();
  return status;
}
