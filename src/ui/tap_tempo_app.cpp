#include "ui/tap_tempo_app.h"

#include "platform/core/resource_module.h"
#include "res/resources.h"
#include "ui/tap_tempo_dlg.h"

CTapTempoApp::CTapTempoApp() {
  AfxSetResourceModule(KadenzoResources());
}

BOOL CTapTempoApp::RouteMessage(Message& message) {
  static const MessageRoute<CTapTempoApp> kRoutes[] = {
      ON_COMMAND(ID_HELP, &CTapTempoApp::OnHelp),
  };
  return RouteThrough<CWinApp>(*this, kRoutes, message);
}

BOOL CTapTempoApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  CTapTempoDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  // The program has no loop of its own: it ends with the window.
  return FALSE;
}
