#pragma once
// Ids of the program's resources: dialogs, menus and their commands, and the main window's
// controls. The ids that the tempo core sets directly stand apart in window_ids.h, which the
// tempo core includes without the rest.

#include "platform/core/types.h"
#include "res/window_ids.h"

// Dialogs, menus and icons.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_TAPTEMPO_DIALOG = 102;
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDR_MAIN_MENU = 130;

// Strings.
inline constexpr UINT IDS_ABOUTBOX = 101;
inline constexpr UINT IDS_MEASURING = 102;
inline constexpr UINT IDS_ERROR_CAPTION = 103;

// The system-menu entry of the About box.
inline constexpr UINT ID_SYSCMD_ABOUT = 0x0010;

// Menu commands.
inline constexpr WORD ID_PROGRAM_EXIT = 32771;
inline constexpr WORD ID_PROGRAM_MANUAL_TEMPO = 32772;

// The id of a control that the program never addresses.
inline constexpr int IDC_STATIC = -1;

// The main window's controls.
inline constexpr int IDC_TEMPO = 1001;
inline constexpr int IDC_TIME_LABEL = 1002;
inline constexpr int IDC_TIME = 1003;
inline constexpr int IDC_LAST_DATA_LABEL = 1004;
inline constexpr int IDC_LAST_DATA = 1005;
inline constexpr int IDC_INTERVAL_LABEL = 1006;
inline constexpr int IDC_INTERVAL = 1007;
inline constexpr int IDC_AVERAGE_INTERVAL_LABEL = 1008;
inline constexpr int IDC_AVERAGE_INTERVAL = 1009;
inline constexpr int IDC_RESET = 1010;
inline constexpr int IDC_BEAT = 1011;
inline constexpr int IDC_LAMP2 = IDC_LAMP1 + 1;
inline constexpr int IDC_LAMP3 = IDC_LAMP1 + 2;
inline constexpr int IDC_LAMP4 = IDC_LAMP1 + 3;
inline constexpr int IDC_BEATS = 1018;
inline constexpr int IDC_TEMPO_LABEL = 1021;
inline constexpr int IDC_TIME_SIGNATURE = 1024;
inline constexpr int IDC_RESYNC = 1025;
inline constexpr int IDC_SET_TEMPO = 1026;
