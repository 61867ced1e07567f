/*
 * Moves integers between a dialog's members and its boxes, in the direction m_bSaveAndValidate
 * gives, and attaches control objects to their windows.
 */
#include "platform/framework/data_exchange.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/dialog_integer.h"
#include "platform/core/messages.h"
#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"

namespace {

constexpr const char* kNotAnInteger = "Please enter an integer.";

// A binding to a control that the template lacks is a fault of the program, not of the user.
HWND RequireControl(CDataExchange* pDX, int nIDC) {
  HWND control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
  if (!control) {
    std::fprintf(stderr, "The dialog binds control %d, which its template does not hold.\n", nIDC);
    std::abort();
  }
  return control;
}

}  // namespace

void CDataExchange::Fail(int nIDC) {
  AfxMessageBox(kNotAnInteger, MB_ICONEXCLAMATION);
  HWND box = m_pDlgWnd->GetDlgItem(nIDC);
  SetFocus(box);
  // The range 0 to -1 selects the whole text, so typing replaces the refused entry.
  SendMessage(box, EM_SETSEL, 0, -1);
  m_bFailed = TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // UpdateData runs this binding on every exchange, so an object that already has a window is
  // skipped.
  if (!pDX->m_bFailed && !rControl.m_hWnd) {
    rControl.Attach(RequireControl(pDX, nIDC));
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, std::int32_t& value) {
  if (pDX->m_bFailed) {
    return;
  }
  HWND box = RequireControl(pDX, nIDC);
  if (!pDX->m_bSaveAndValidate) {
    const std::string text = std::to_string(value);
    // A box that already shows the value is not written again.
    if (GetWindowText(box) != text) {
      SetWindowText(box, text);
    }
    return;
  }
  if (const auto read = ParseDialogInteger(GetWindowText(box))) {
    value = *read;
  } else {
    // The member keeps its earlier value when the text is refused.
    pDX->Fail(nIDC);
  }
}
