#include "ui/about_box.h"

#include "res/resource.h"

CAboutBox::CAboutBox() : CDialog(IDD_ABOUTBOX) {}

// The box shows fixed texts and binds nothing.
void CAboutBox::DoDataExchange(CDataExchange* /*pDX*/) {}
