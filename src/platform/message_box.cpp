#include <QMessageBox>

#include "platform/messages.h"
#include "platform/qt/window_handle.h"
#include "platform/win_app.h"
#include "platform/wnd.h"

namespace {

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

// A modal box with an OK button; while it is open its owner takes no input, and the timers go on.
int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT nType) {
  QWidget* owner = m_hWnd ? m_hWnd->Widget() : nullptr;
  QMessageBox box(IconOf(nType), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, owner);
  box.exec();
  return IDOK;
}

int AfxMessageBox(const std::string& text, UINT nType) {
  CWinApp* app = AfxGetApp();
  CWnd* owner = app ? app->m_pMainWnd : nullptr;
  const std::string caption = app ? app->m_pszAppName : std::string();
  if (owner) {
    return owner->MessageBox(text, caption, nType);
  }
  CWnd unowned;
  return unowned.MessageBox(text, caption, nType);
}
