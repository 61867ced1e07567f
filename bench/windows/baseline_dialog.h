#pragma once
// The ids of the baseline dialog's template, shared by its resource script and its procedure.

#define IDD_BASELINE 100
#define IDC_LAMP1 1001
#define IDC_LAMP2 1002
#define IDC_LAMP3 1003
#define IDC_LAMP4 1004
#define IDC_RETURNS 1005
