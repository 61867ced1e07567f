/*
 * Lays out the main window as constant tables that the resource module hands to the platform.
 * Shared style constants give controls of one kind the same behaviour, and the item table places
 * them. Separate tables add accessible names and the combo box's entries, tied to the controls by
 * id. The dialog code and the tests rely on these ids, and the tests also on the row order.
 */
#include "res/main_dialog.h"

#include <cstdint>

#include "platform/core/dialog_init.h"
#include "platform/core/styles.h"
#include "res/resource.h"

namespace {

using enum ControlClass;

constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
// Read-only but still a tab stop, so the keyboard can reach the values. Manual tempo entry lifts
// the read-only state of IDC_TEMPO alone.
constexpr DWORD kReadout =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kPushButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
// Leaves out WS_VISIBLE: the set button appears when manual tempo entry opens and goes again on
// reset.
constexpr DWORD kHiddenButton = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kMeter = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr DWORD kGroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// An automatic radio button checks itself when clicked, which is why the dialog handles lamp
// clicks and clears the lamps. There is no WS_TABSTOP.
constexpr DWORD kLamp = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kDropDown = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN;

// The style test picks rows by index, for example 11 for the beat button and 21 for the combo box,
// so a new row in the middle shifts its cases. Rows with IDC_STATIC may repeat; other ids must be
// unique. As usual in a Win32 template, the combo box's height of 86 includes its dropped list.
constexpr DialogItem kItems[] = {
    {IDC_TEMPO_LABEL, kStatic, "テンポ", 7, 86, 20, 8, kLabel},
    {IDC_TEMPO, kEdit, "", 79, 86, 38, 12, kReadout},
    {IDC_TIME_LABEL, kStatic, "時間", 7, 101, 17, 8, kLabel},
    {IDC_TIME, kEdit, "", 79, 100, 38, 12, kReadout},
    {IDC_LAST_DATA_LABEL, kStatic, "最終データ", 7, 116, 36, 8, kLabel},
    {IDC_LAST_DATA, kEdit, "", 79, 115, 38, 12, kReadout},
    {IDC_INTERVAL_LABEL, kStatic, "間隔", 7, 131, 17, 8, kLabel},
    {IDC_INTERVAL, kEdit, "", 79, 130, 38, 12, kReadout},
    {IDC_AVERAGE_INTERVAL_LABEL, kStatic, "間隔平均", 7, 146, 33, 8, kLabel},
    {IDC_AVERAGE_INTERVAL, kEdit, "", 79, 145, 38, 12, kReadout},
    {IDC_RESET, kButton, "リセット", 77, 174, 60, 34, kPushButton},
    {IDC_BEAT, kButton, "ビート", 7, 174, 60, 34, kDefaultButton},
    {IDC_RELIABILITY, kProgressBar, "Progress1", 7, 18, 130, 12, kMeter},
    {IDC_STATIC, kStatic, "信頼度", 7, 7, 60, 10, kLabel},
    {IDC_STATIC, kButton, "ビート表示", 7, 30, 128, 35, kGroupBox},
    {IDC_LAMP1, kButton, "", 15, 45, 11, 8, kLamp},
    {IDC_LAMP2, kButton, "", 35, 45, 11, 8, kLamp},
    {IDC_LAMP3, kButton, "", 55, 45, 11, 8, kLamp},
    {IDC_LAMP4, kButton, "", 75, 45, 11, 8, kLamp},
    {IDC_BEATS, kEdit, "", 79, 70, 38, 12, kReadout},
    {IDC_STATIC, kStatic, "ビート", 7, 71, 18, 8, kLabel},
    {IDC_TIME_SIGNATURE, kComboBox, "", 97, 50, 33, 86, kDropDown},
    {IDC_RESYNC, kButton, "R", 98, 37, 33, 9, kPushButton},
    {IDC_SET_TEMPO, kButton, "設定", 41, 85, 35, 14, kHiddenButton},
    {IDC_STATIC, kStatic, "BPM", 120, 86, 16, 8, kLabel},
    {IDC_STATIC, kStatic, "ビート", 120, 74, 18, 8, kLabel},
    {IDC_STATIC, kStatic, "秒", 120, 100, 9, 8, kLabel},
    {IDC_STATIC, kStatic, "秒", 120, 115, 9, 8, kLabel},
    {IDC_STATIC, kStatic, "ms", 120, 130, 10, 8, kLabel},
    {IDC_STATIC, kStatic, "ms", 120, 145, 10, 8, kLabel},
};

// The readouts and lamps have no text of their own, so their names are given here. Each id must
// also occur in kItems.
constexpr AccessibleText kAccessibility[] = {
    {IDC_BEATS, "ビート", "ビート"},
    {IDC_TEMPO, "テンポ", "BPM"},
    {IDC_TIME, "時間", "秒"},
    {IDC_LAST_DATA, "最終データ", "秒"},
    {IDC_INTERVAL, "間隔", "ms"},
    {IDC_AVERAGE_INTERVAL, "間隔平均", "ms"},
    {IDC_BEAT, "ビート", nullptr, IDC_TEMPO},
    {IDC_RELIABILITY, "信頼度", "最新のテンポと直近 10 回の平均との一致"},
    {IDC_LAMP1, "1拍目", nullptr},
    {IDC_LAMP2, "2拍目", nullptr},
    {IDC_LAMP3, "3拍目", nullptr},
    {IDC_LAMP4, "4拍目", nullptr},
    {IDC_TIME_SIGNATURE, "拍子", "ビート表示の 1 小節の拍数"},
    {IDC_RESYNC, "1拍目に戻す", "ビート表示を 1 拍目から始め直す"},
    {IDC_SET_TEMPO, "テンポを設定", "テンポ欄の値でビート表示を動かす"},
};

// The combo box's four items, one record each: control 1024, add a string, 4 bytes of text.
constexpr std::uint8_t kTimeSignatures[] = {
    0x00, 0x04, 0x03, 0x04, 0x04, 0x00, 0x00, 0x00, 'O', 'F',  'F',  0,    0x00,
    0x04, 0x03, 0x04, 0x04, 0x00, 0x00, 0x00, '2',  '/', 'x',  0,    0x00, 0x04,
    0x03, 0x04, 0x04, 0x00, 0x00, 0x00, '3',  '/',  'x', 0,    0x00, 0x04, 0x03,
    0x04, 0x04, 0x00, 0x00, 0x00, '4',  '/',  'x',  0,   0x00, 0x00,
};

}  // namespace

constinit const DialogTemplate kMainDialog = {
    IDD_TAPTEMPO_DIALOG,
    "Kadenzo",
    147,
    215,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
    WS_EX_APPWINDOW,
    IDR_MAIN_MENU,
    kItems,
    kAccessibility,
};

// Carries the same id as the dialog it fills. The order of the entries matters, because the dialog
// passes the selected index to the beat indicator: 0 is OFF, 1 is 2/x, and 3 is 4/x.
constinit const DialogInitResource kMainDialogInit = {IDD_TAPTEMPO_DIALOG, kTimeSignatures};
