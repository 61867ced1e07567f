// kadenzo-accessibility-probe.exe TEMPO: opens the program's real main window and reads it
// as a screen reader does, through oleacc, from a thread of its own apartment. It prints one JSON
// object a line, then closes the window:
//
//   {"system": ...}       the system it ran on, Windows or Wine, with its version;
//   {"control": {...}}    each control of the window in the window's order, as its own client
//                         object reads: id, class and style of its window, role, name,
//                         description, value (null where it has none) and states; a drop-down
//                         box with its text field, which takes the focus for it;
//   {"described": {...}}  the beat button's description before and after the tempo box comes
//                         to read TEMPO, read back through the object held from before the
//                         change and through a new one, with its name after the change and
//                         whether the change was announced.

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "accessible_object.h"
#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"
#include "program_main_window.h"
#include "reader_thread.h"

namespace {

// Keys in the order they are written, so that a line reads as the control reads.
using Json = nlohmann::ordered_json;

// How long the reader waits for the announcement of a change that has been made.
constexpr DWORD kAnnouncementWaitMs = 2000;

std::string g_tempo;

void Print(const Json& line) {
  std::puts(line.dump().c_str());
  std::fflush(stdout);
}

std::string SystemName() {
  using WineVersion = const char*(__cdecl*)();
  const auto wineVersion = reinterpret_cast<WineVersion>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")));
  return wineVersion ? std::string("Wine ") + wineVersion() : "Windows";
}

Json OrNull(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return Narrow(name);
}

Json ControlJson(HWND window, const AccessibleObject& control) {
  return {{"id", GetDlgCtrlID(window)},
          {"class", ClassOf(window)},
          {"style", static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE))},
          {"role", control.Role()},
          {"name", OrNull(control.Name())},
          {"description", OrNull(control.Description())},
          {"value", OrNull(control.Value())},
          {"states", control.States()}};
}

HWND TextFieldOf(HWND comboBox) {
  COMBOBOXINFO info = {};
  info.cbSize = sizeof(info);
  return GetComboBoxInfo(comboBox, &info) ? info.hwndItem : nullptr;
}

// Each child of the dialog's client object is its child window's own object; what a control
// says of itself is that window's client object, which the control answers for: the object a
// screen reader asks for when the window of a focus event names it.
void PrintControls(HWND dialog) {
  for (const AccessibleObject& child :
       AccessibleObject::OfWindow(dialog, OBJID_CLIENT).ChildObjects()) {
    HWND window = child.Window();
    Json control = ControlJson(window, AccessibleObject::OfWindow(window, OBJID_CLIENT));
    if (_stricmp(ClassOf(window).c_str(), "ComboBox") == 0) {
      if (HWND field = TextFieldOf(window)) {
        control["field"] = ControlJson(field, AccessibleObject::OfWindow(field, OBJID_CLIENT));
      }
    }
    Print({{"control", control}});
  }
}

// Set on the reader's thread, by the announcements it watches for.
HWND g_watched = nullptr;
bool g_announced = false;

void CALLBACK OnDescriptionChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD) {
  if (window == g_watched && object == OBJID_CLIENT && child == CHILDID_SELF) {
    g_announced = true;
  }
}

// Handles the reader's messages, where an announcement arrives, until it has or the wait is over.
void WaitForAnnouncement() {
  const DWORD start = GetTickCount();
  while (!g_announced && GetTickCount() - start < kAnnouncementWaitMs) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
  }
}

void PrintDescribedAtRunTime(HWND button, ReaderThread& reader) {
  g_watched = button;
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                      &OnDescriptionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  const AccessibleObject held = AccessibleObject::OfWindow(button, OBJID_CLIENT);
  const Json before = OrNull(held.Description());
  reader.HandOver();
  WaitForAnnouncement();
  Print({{"described",
          {{"id", GetDlgCtrlID(button)},
           {"tempo", g_tempo},
           {"before", before},
           {"held", OrNull(held.Description())},
           {"new", OrNull(AccessibleObject::OfWindow(button, OBJID_CLIENT).Description())},
           {"name", OrNull(held.Name())},
           {"announced", g_announced}}}});
  UnhookWinEvent(hook);
}

void CALLBACK ProbeOnce(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = MainWindow();
  if (!dialog || !IsWindowVisible(dialog)) {
    return;  // the loop runs before the window shows: the next tick looks again
  }
  KillTimer(nullptr, timer);
  Print({{"system", SystemName()}});
  ReaderThread::Run([dialog](ReaderThread&) { PrintControls(dialog); });
  HWND button = BeatButton();
  ReaderThread::Run([button](ReaderThread& reader) { PrintDescribedAtRunTime(button, reader); },
                    [] { ShowTempo(g_tempo.c_str()); });
  CloseMainWindow();
}

}  // namespace

// Wide arguments: the description is Japanese, whatever the system's code page.
int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: kadenzo-accessibility-probe.exe TEMPO\n", stderr);
    return 2;
  }
  g_tempo = Narrow(argv[1]);
  // A timer of the thread's own: it fires in whichever loop the thread runs, the window's too.
  SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &ProbeOnce);
  RunMainWindow();
  return 0;
}
