// kadenzo-baseline-dialog.exe BPM: the dialog a Windows developer would write for a beat
// display, to hold the program's Windows build against on screen. Four radio buttons lit in
// turn by CheckDlgButton on the WM_TIMER of one SetTimer at the beat period, started by the
// first Return; a box shows the count of Returns. BPM 0 runs no timer: the box alone.
//
// KADENZO_PROGRAM_TEMPLATE runs the same procedure over the program's own main window template
// (its thirty controls, its lamps' group), without anything else of the program: what that
// template costs any dialog, apart from what the program does with it.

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

#ifdef KADENZO_PROGRAM_TEMPLATE
#include <vector>

#include "platform/win32/dialog_template_bytes.h"
#include "program_template.h"
#else
#include "baseline_dialog.h"
#endif

namespace {

constexpr UINT_PTR kBeatTimer = 1;
constexpr int kLampCount = 4;

// The template's controls that the procedure uses; Return sends the default button's id.
struct BeatControls {
  int lamps[kLampCount];
  int returnCommand;
  int returnsBox;
};

#ifdef KADENZO_PROGRAM_TEMPLATE
const BeatControls kControls = {
    {kProgramLamps[0], kProgramLamps[1], kProgramLamps[2], kProgramLamps[3]},
    kProgramBeatButton,
    kProgramBeatsBox};
constexpr wchar_t kTitle[] = L"baseline dialog, program's template";
#else
constexpr BeatControls kControls = {
    {IDC_LAMP1, IDC_LAMP2, IDC_LAMP3, IDC_LAMP4}, IDOK, IDC_RETURNS};
#endif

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
#ifdef KADENZO_PROGRAM_TEMPLATE
      SetWindowTextW(dialog, kTitle);
#endif
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == kControls.returnCommand) {
        if (++beat->returns == 1 && beat->period_ms > 0) {
          SetTimer(dialog, kBeatTimer, beat->period_ms, nullptr);
        }
        SetDlgItemInt(dialog, kControls.returnsBox, beat->returns, FALSE);
      } else if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, 0);
      }
      return TRUE;
    case WM_TIMER:
      if (beat->lit >= 0) {
        CheckDlgButton(dialog, kControls.lamps[beat->lit], BST_UNCHECKED);
      }
      beat->lit = (beat->lit + 1) % kLampCount;
      CheckDlgButton(dialog, kControls.lamps[beat->lit], BST_CHECKED);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR RunDialog(HINSTANCE instance, Beat& beat) {
  const auto parameter = reinterpret_cast<LPARAM>(&beat);
#ifdef KADENZO_PROGRAM_TEMPLATE
  const std::vector<DWORD> words = DialogTemplateBytes(ProgramMainTemplate());
  return DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                                 nullptr, BeatDialog, parameter);
#else
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_BASELINE), nullptr, BeatDialog, parameter);
#endif
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
#ifdef KADENZO_PROGRAM_LAMPS
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&classes);
#endif
  const long bpm = std::wcstol(command_line, nullptr, 10);
  Beat beat;
  beat.period_ms = bpm > 0 ? static_cast<UINT>(60'000 / bpm) : 0;
  return static_cast<int>(RunDialog(instance, beat));
}
