#pragma once
// The application: it runs the main window as a modal dialog, and the program ends when the
// window closes.

#include "platform/framework/win_app.h"

class CTapTempoApp : public CWinApp {
 public:
  CTapTempoApp();

  BOOL InitInstance() override;

 protected:
  BOOL RouteMessage(Message& message) override;
};
