/*
 * Builds the menu bar from nested constant tables; CTapTempoDlg::RouteMessage handles both of its
 * commands.
 */
#include "res/main_menu.h"

#include "res/resource.h"

namespace {

constexpr MenuEntry kProgramEntries[] = {
    {ID_PROGRAM_MANUAL_TEMPO, "テンポを手動設定(&S)"},
    {0, nullptr},
    {ID_PROGRAM_EXIT, "終了(&X)"},
};

constexpr MenuPopup kPopups[] = {
    {"プログラム(&P)", kProgramEntries},
};

}  // namespace

constinit const MenuTemplate kMainMenu = {IDR_MAIN_MENU, kPopups};
