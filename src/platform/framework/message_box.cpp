#include "platform/backend.h"
#include "platform/core/messages.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"

namespace {

backend::BoxIcon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      return backend::BoxIcon::kError;
    case MB_ICONEXCLAMATION:
      return backend::BoxIcon::kExclamation;
    default:
      return backend::BoxIcon::kNone;
  }
}

}  // namespace

// A modal box with an OK button; while it is open its owner takes no input, and the timers go on.
int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT nType) {
  backend::ShowMessageBox(m_hWnd, text, caption, IconOf(nType));
  return IDOK;
}

int AfxMessageBox(const std::string& text, UINT nType) {
  CWinApp* app = AfxGetApp();
  CWnd* owner = AfxGetMainWnd();
  const std::string caption = app ? app->m_pszAppName : std::string();
  if (owner) {
    return owner->MessageBox(text, caption, nType);
  }
  CWnd unowned;
  return unowned.MessageBox(text, caption, nType);
}
