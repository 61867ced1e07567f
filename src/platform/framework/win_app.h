#pragma once
// The application object and the framework's run of it: exactly one CWinApp exists; the
// framework names it after the executable, calls InitInstance, runs its own loop only when that
// returns TRUE, and ends the program with ExitInstance.

#include <string>

#include "platform/core/types.h"
#include "platform/framework/message_map.h"

class CWnd;

class CWinApp : public CCmdTarget {
 public:
  CWinApp();
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return FALSE; }
  virtual int ExitInstance() { return 0; }

  // The framework's help handler: shows the program's help text beside the main window.
  void OnHelp();
  // How many help commands have reached the application.
  int HelpCommandsReceived() const { return m_nHelpCommands; }

  CWnd* m_pMainWnd = nullptr;
  // The executable's file name without its extension.
  std::string m_pszAppName;

 private:
  int m_nHelpCommands = 0;
};

CWinApp* AfxGetApp();
// The application's main window; nullptr before the program has one.
CWnd* AfxGetMainWnd();

// Names the application after executablePath and installs what the window platform needs.
// Called by AfxWinMain, and by programs that run the application their own way.
void AfxWinInit(const char* executablePath);
// A window could not be made: the user is told, and when it is the main window the program ends
// with a status that is not 0.
void AfxWindowNotCreated(const CWnd& window);

// The framework's main: runs the one application object and returns the exit status.
int AfxWinMain(int argc, char** argv);

// A message box owned by the main window and captioned with the application's name.
int AfxMessageBox(const std::string& text, UINT nType = 0);

// Requests of the framework that change nothing on this platform, which hosts no OLE controls and
// draws every control three-dimensionally by itself.
inline void AfxEnableControlContainer() {}
inline BOOL Enable3dControlsStatic() {
  return TRUE;
}
