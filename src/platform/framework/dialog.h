#pragma once
// A modal dialog built from a dialog template. DoModal creates the window and its controls, runs
// OnInitDialog, shows the dialog centred and runs it until EndDialog or DestroyWindow, then
// destroys the window. UpdateData exchanges values with the controls through DoDataExchange.

#include "platform/framework/menu.h"
#include "platform/framework/wnd.h"

class CDataExchange;

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr)
      : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

  virtual INT_PTR DoModal();
  void EndDialog(int nResult);

  // The window's own system menu; nullptr when the dialog has none. bRevert is not used: the
  // menu is always the window's own copy.
  CMenu* GetSystemMenu(BOOL bRevert);

  // FALSE: values to the controls; TRUE: controls to the values, FALSE if one was refused.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // OK and Cancel; the commands the dialog leaves go on to the application.
  BOOL RouteMessage(Message& message) override;

 protected:
  // Fills the controls from the initialisation list and refreshes them; TRUE asks the platform
  // to put the focus on the first tab stop, FALSE says the dialog has placed it.
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL ExecuteDialogInit();
  HWND Open() const;
  CWnd* OwnerWindow() const;

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  BOOL m_bInExchange = FALSE;
  CMenu m_systemMenu;
};
