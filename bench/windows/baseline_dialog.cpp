// kadenzo-baseline-dialog.exe BPM: the dialog a Windows developer would write for a beat
// display, to hold the program's Windows build against on screen. Four radio buttons lit in
// turn by CheckDlgButton on the WM_TIMER of one SetTimer at the beat period, started by the
// first Return; a box shows the count of Returns. BPM 0 runs no timer: the box alone.

#include <cwchar>

#ifndef UNICODE
#define UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "baseline_dialog.h"

namespace {

constexpr UINT_PTR kBeatTimer = 1;
constexpr int kLamps[] = {IDC_LAMP1, IDC_LAMP2, IDC_LAMP3, IDC_LAMP4};
constexpr int kLampCount = sizeof kLamps / sizeof kLamps[0];

struct Beat {
  UINT period_ms = 0;
  UINT returns = 0;
  int lit = -1;
};

INT_PTR CALLBACK BeatDialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* beat = reinterpret_cast<Beat*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        if (++beat->returns == 1 && beat->period_ms > 0) {
          SetTimer(dialog, kBeatTimer, beat->period_ms, nullptr);
        }
        SetDlgItemInt(dialog, IDC_RETURNS, beat->returns, FALSE);
      } else if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
      }
      return TRUE;
    case WM_TIMER:
      if (beat->lit >= 0) {
        CheckDlgButton(dialog, kLamps[beat->lit], BST_UNCHECKED);
      }
      beat->lit = (beat->lit + 1) % kLampCount;
      CheckDlgButton(dialog, kLamps[beat->lit], BST_CHECKED);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
#ifdef KADENZO_PROGRAM_LAMPS
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
#endif
  const long bpm = std::wcstol(command_line, nullptr, 10);
  Beat beat;
  beat.period_ms = bpm > 0 ? static_cast<UINT>(60'000 / bpm) : 0;
  return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_BASELINE), nullptr,
                                          BeatDialog, reinterpret_cast<LPARAM>(&beat)));
}
