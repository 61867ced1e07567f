#include "program_main_window.h"

#include "platform/framework/dialog.h"
#include "platform/framework/win_app.h"
#include "res/resource.h"
#include "ui/tap_tempo_app.h"

void RunMainWindow() {
  CTapTempoApp app;
  AfxWinInit("Kadenzo.exe");  // the name of the Windows program it stands in for
  app.InitInstance();
}

Window MainWindow() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->m_hWnd : nullptr;
}

Window BeatButton() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetDlgItem(IDC_BEAT) : nullptr;
}

void ShowTempo(const char* text) {
  if (CWnd* main = AfxGetMainWnd()) {
    SetWindowText(main->GetDlgItem(IDC_TEMPO), text);
  }
}

void CloseMainWindow() {
  // The application's main window is its dialog, run modal by InitInstance.
  if (auto* dialog = static_cast<CDialog*>(AfxGetMainWnd())) {
    dialog->EndDialog(IDCANCEL);
  }
}
