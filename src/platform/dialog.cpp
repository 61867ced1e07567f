#include "platform/dialog.h"

#include <memory>

#include "platform/data_exchange.h"
#include "platform/dialog_init.h"
#include "platform/qt/dialog_handle.h"
#include "platform/resource_module.h"
#include "platform/timer_queue.h"
#include "platform/win_app.h"

INT_PTR CDialog::DoModal() {
  CWnd* owner = OwnerWindow();
  auto window =
      std::make_unique<DialogHandle>(AfxFindDialogTemplate(m_nIDTemplate),
                                     owner && owner->m_hWnd ? owner->m_hWnd->Widget() : nullptr);
  Attach(window.get());
  if (OnInitDialog()) {
    window->FocusFirstTabStop();
  }
  const INT_PTR result = window->RunModal();
  TimerQueue::Current().KillAll(*this);
  window.reset();
  return result;
}

CWnd* CDialog::OwnerWindow() const {
  if (m_pParentWnd) {
    return m_pParentWnd;
  }
  // A dialog without a parent other than the main window is owned by the main window.
  CWinApp* app = AfxGetApp();
  return app && app->m_pMainWnd != this ? app->m_pMainWnd : nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL /*bRevert*/) {
  auto* window = dynamic_cast<DialogHandle*>(m_hWnd);
  m_systemMenu.m_hMenu = window ? window->SystemMenuHandle() : nullptr;
  return m_systemMenu.m_hMenu ? &m_systemMenu : nullptr;
}

void CDialog::EndDialog(int nResult) {
  if (auto* window = dynamic_cast<DialogHandle*>(m_hWnd)) {
    window->EndModal(nResult);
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
  if (RouteThrough(*this, kRoutes, message)) {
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
