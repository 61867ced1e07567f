#include "res/about_dialog.h"

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "res/resource.h"
#include "res/version.h"

namespace {

using enum ControlClass;

// "#128" refers to the icon by number, the value of IDR_MAINFRAME. The version test reads rows 1
// and 2 by index, so they must keep their places.
constexpr DialogItem kItems[] = {
    {IDC_STATIC, kStatic, "#128", 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
    {IDC_STATIC, kStatic, "Kadenzo バージョン 2.0", 40, 10, 119, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
    {IDC_STATIC, kStatic, kLegalCopyright, 40, 25, 119, 8,
     WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
    {IDOK, kButton, "OK", 178, 7, 50, 14,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
};

}  // namespace

constinit const DialogTemplate kAboutDialog = {
    IDD_ABOUTBOX,
    "Kadenzoについて",
    235,
    55,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    kItems,
};
