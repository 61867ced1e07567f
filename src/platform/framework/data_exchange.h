#pragma once
// The exchange between a dialog's members and its controls. DDX_Control attaches a control object
// the first time; DDX_Text writes a value into its box as "%d", or reads it back by the dialog
// integer rule. The first box refused ends the exchange: the user is told, the box gets the
// focus with its text selected, and the bindings after it are left alone.

#include <cstdint>

#include "platform/core/types.h"

class CDialog;
class CWnd;

class CDataExchange {
 public:
  CDataExchange(CDialog& dialog, BOOL bSaveAndValidate)
      : m_pDlgWnd(&dialog), m_bSaveAndValidate(bSaveAndValidate) {}

  // Tells the user, selects the box and ends the exchange.
  void Fail(int nIDC);

  CDialog* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  BOOL m_bFailed = FALSE;
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, std::int32_t& value);
