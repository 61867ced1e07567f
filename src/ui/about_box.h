#pragma once
// The About box: the icon, the name and version, and the copyright. The framework's handling of
// OK, Escape and the close box ends it.

#include "platform/framework/dialog.h"

class CAboutBox : public CDialog {
 public:
  CAboutBox();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
