#include "platform/win_app.h"

#include <QApplication>
#include <QStyleFactory>
#include <filesystem>

#include "platform/qt/help_window.h"
#include "platform/qt/timer_waker.h"
#include "platform/qt/window_handle.h"
#include "platform/resource_module.h"
#include "platform/timer_queue.h"
#include "platform/wnd.h"

namespace {

CWinApp* g_pApp = nullptr;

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
  QWidget* owner = m_pMainWnd && m_pMainWnd->m_hWnd ? m_pMainWnd->m_hWnd->Widget() : nullptr;
  ShowHelpWindow(QString::fromStdString(m_pszAppName) + QStringLiteral(" のヘルプ"),
                 QString::fromUtf8(help), owner);
}

CWinApp* AfxGetApp() {
  return g_pApp;
}

void AfxWinInit(const char* executablePath) {
  if (g_pApp) {
    g_pApp->m_pszAppName = std::filesystem::path(executablePath).stem().string();
  }
  // One look on every desktop, whatever style the session would pick.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

int AfxWinMain(int argc, char** argv) {
  // On X11, Qt hands each repaint to the server through shared memory and waits for the server's
  // completion event, which wakes the program twice more for every lamp that changes. The window
  // is small enough to be sent over the socket as it is painted. A user's own choice stands.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    qputenv("QT_XCB_NO_MITSHM", "1");
  }
  QApplication application(argc, argv);
  AfxWinInit(argc > 0 ? argv[0] : "");
  TimerWaker waker(TimerQueue::Current());
  CWinApp* app = AfxGetApp();
  if (app && app->InitInstance()) {
    QApplication::exec();
  }
  return app ? app->ExitInstance() : 0;
}
