#include "platform/framework/dialog.h"

#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/core/dialog_init.h"
#include "platform/core/resource_module.h"
#include "platform/core/styles.h"
#include "platform/core/timer_queue.h"
#include "platform/framework/data_exchange.h"
#include "platform/framework/win_app.h"

namespace {

// The icon of each icon item that names one as "#id"; nothing for the other items.
std::vector<backend::Bytes> ItemIcons(const DialogTemplate& dialogTemplate) {
  std::vector<backend::Bytes> icons;
  for (const DialogItem& item : dialogTemplate.items) {
    const bool named = (item.style & SS_TYPEMASK) == SS_ICON && item.text && item.text[0] == '#';
    const IconResource* icon =
        named ? AfxFindIcon(static_cast<UINT>(std::atoi(item.text + 1))) : nullptr;
    icons.push_back(icon ? icon->ico : backend::Bytes());
  }
  return icons;
}

}  // namespace

INT_PTR CDialog::DoModal() {
  HWND window = Open();
  if (!window) {
    AfxWindowNotCreated(*this);
    return -1;
  }
  Attach(window);
  if (OnInitDialog()) {
    backend::FocusFirstTabStop(window);
  }
  const INT_PTR result = backend::RunModal(window);
  TimerQueue::Current().KillAll(*this);
  backend::DestroyDialog(window);
  return result;
}

// The dialog's window, made from its template; nullptr when the resources do not hold the
// template or the window cannot be made.
HWND CDialog::Open() const {
  const DialogTemplate* dialogTemplate = AfxLookUpDialogTemplate(m_nIDTemplate);
  if (!dialogTemplate) {
    return nullptr;
  }
  const std::vector<backend::Bytes> icons = ItemIcons(*dialogTemplate);
  const backend::DialogResources resources{
      *dialogTemplate,
      dialogTemplate->menuId != 0 ? &AfxFindMenuTemplate(dialogTemplate->menuId) : nullptr, icons};
  CWnd* owner = OwnerWindow();
  return backend::OpenDialog(resources, owner ? owner->m_hWnd : nullptr);
}

CWnd* CDialog::OwnerWindow() const {
  if (m_pParentWnd) {
    return m_pParentWnd;
  }
  // A dialog without a parent other than the main window is owned by the main window.
  CWnd* main = AfxGetMainWnd();
  return main != this ? main : nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL /*bRevert*/) {
  m_systemMenu.m_hMenu = m_hWnd ? backend::SystemMenu(m_hWnd) : nullptr;
  return m_systemMenu.m_hMenu ? &m_systemMenu : nullptr;
}

void CDialog::EndDialog(int nResult) {
  if (m_hWnd) {
    backend::EndModal(m_hWnd, nResult);
  }
}

BOOL CDialog::OnInitDialog() {
  if (!ExecuteDialogInit() || !UpdateData(FALSE)) {
    EndDialog(-1);
  }
  return TRUE;
}

// Sends each record of the dialog's initialisation list to its control, as a request with the
// record's data; a list that does not read whole fails the opening.
BOOL CDialog::ExecuteDialogInit() {
  const DialogInitResource* init = AfxFindDialogInit(m_nIDTemplate);
  if (!init) {
    return TRUE;
  }
  const auto records = ParseDialogInit(init->records);
  if (!records) {
    return FALSE;
  }
  for (const DialogInitRecord& record : *records) {
    // The only request a list holds here adds a zero-terminated text; anything else is refused.
    const bool text = !record.data.empty() && record.data.back() == 0;
    if (record.request != kDialogInitComboAddString || !text) {
      return FALSE;
    }
    SendDlgItemMessage(record.controlId, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(record.data.data()));
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) {
    EndDialog(IDOK);
  }
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange exchange(*this, bSaveAndValidate);
  const BOOL wasInExchange = m_bInExchange;
  m_bInExchange = TRUE;
  DoDataExchange(&exchange);
  m_bInExchange = wasInExchange;
  return !exchange.m_bFailed;
}

BOOL CDialog::RouteMessage(Message& message) {
  static const MessageRoute<CDialog> kRoutes[] = {
      ON_COMMAND(IDOK, &CDialog::OnOK),
      ON_COMMAND(IDCANCEL, &CDialog::OnCancel),
  };
  if (RouteRows(*this, kRoutes, message)) {
    return TRUE;
  }
  // Commands that the dialog leaves go on to the application; notifications from controls do not.
  const bool command =
      message.message == WM_COMMAND && HIWORD(message.wParam) == 0 && message.lParam == 0;
  CWinApp* app = AfxGetApp();
  return command && app && app->RouteMessage(message);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Writing a box during an exchange must not reach the program as the user's doing.
  if (m_bInExchange && message == WM_COMMAND && lParam != 0) {
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
