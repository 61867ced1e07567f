#include "platform/win32/dialog_window.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/win32/accessible_texts.h"
#include "platform/win32/described_by_box.h"
#include "platform/win32/dialog_controls.h"
#include "platform/win32/dialog_template_bytes.h"
#include "platform/win32/icons.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/utf16.h"

namespace {

struct DialogState {
  int templateId = 0;
  WNDPROC systemProcedure = nullptr;
  bool ended = false;
  INT_PTR result = -1;
};

std::map<HWND, DialogState>& Dialogs() {
  static std::map<HWND, DialogState> dialogs;
  return dialogs;
}

DialogState* StateOf(HWND dialog) {
  const auto found = Dialogs().find(dialog);
  return found == Dialogs().end() ? nullptr : &found->second;
}

// The system's dialog procedure calls this for every message; the framework has had it already.
INT_PTR CALLBACK NothingMore(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// Help is F1 alone: the system also asks for it when F1 comes with Shift or Ctrl.
bool ModifierHeld() {
  return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

LRESULT CALLBACK ToFramework(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP && ModifierHeld()) {
    return TRUE;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
    FollowDescribingBox(dialog, reinterpret_cast<HWND>(lParam));
  }
  if (message == WM_NCDESTROY) {
    ForgetDescribingBoxes(dialog);
    ForgetDialogControls(dialog);
    const LRESULT result = DialogDefault(dialog, message, wParam, lParam);
    framework::WindowGone(dialog);
    Dialogs().erase(dialog);
    return result;
  }
  return framework::Deliver(dialog, message, wParam, lParam);
}

HMENU BuildMenuBar(const MenuTemplate& menu) {
  HMENU bar = CreateMenu();
  for (const MenuPopup& popup : menu.popups) {
    HMENU entries = CreatePopupMenu();
    for (const MenuEntry& entry : popup.entries) {
      if (entry.text) {
        AppendMenuW(entries, MF_STRING, entry.id, Widen(entry.text).c_str());
      } else {
        AppendMenuW(entries, MF_SEPARATOR, 0, nullptr);
      }
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(entries), Widen(popup.text).c_str());
  }
  return bar;
}

// The menu bar takes its height from the window, not from the client area the template laid out.
void SetMenuBar(HWND dialog, HMENU bar) {
  RECT client;
  GetClientRect(dialog, &client);
  SetMenu(dialog, bar);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
  AdjustWindowRectEx(&client, style, TRUE, exStyle);
  SetWindowPos(dialog, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetItemIcons(HWND dialog, const backend::DialogResources& resources) {
  for (std::size_t i = 0; i < resources.itemIcons.size() && i < resources.dialog.items.size();
       ++i) {
    if (resources.itemIcons[i].empty()) {
      continue;
    }
    // An icon item is found by its place among the children: icon items share the id -1.
    HWND item = GetWindow(dialog, GW_CHILD);
    for (std::size_t j = 0; j < i && item; ++j) {
      item = GetWindow(item, GW_HWNDNEXT);
    }
    if (HICON icon = IconFromIco(resources.itemIcons[i])) {
      SendMessageW(item, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
  }
}

// A label is never narrower than its text: a font wider than the one the layout was drawn with
// would cut the text off at the end.
void WidenLabelsToTheirText(HWND dialog) {
  HDC dc = GetDC(dialog);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
  for (HWND item = GetWindow(dialog, GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT)) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(item, GWL_STYLE));
    wchar_t name[16] = {};
    GetClassNameW(item, name, 16);
    if (_wcsicmp(name, L"Static") != 0 || (style & SS_TYPEMASK) != SS_LEFT) {
      continue;
    }
    wchar_t text[256] = {};
    const int length = GetWindowTextW(item, text, 256);
    SIZE extent;
    RECT place;
    GetTextExtentPoint32W(dc, text, length, &extent);
    GetWindowRect(item, &place);
    if (extent.cx > place.right - place.left) {
      SetWindowPos(item, nullptr, 0, 0, extent.cx, place.bottom - place.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  SelectObject(dc, previous);
  ReleaseDC(dialog, dc);
}

// Over the owner's middle, or the middle of the screen, and on the screen whole.
void CentreOnOwnerOrScreen(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  RECT frame;
  GetWindowRect(dialog, &frame);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT area = monitor.rcWork;
  if (owner) {
    GetWindowRect(owner, &area);
  }
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  LONG left = (area.left + area.right - width) / 2;
  LONG top = (area.top + area.bottom - height) / 2;
  const RECT work = monitor.rcWork;
  left = std::max(work.left, std::min(left, work.right - width));
  top = std::max(work.top, std::min(top, work.bottom - height));
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// One message of the thread, waited for. Input already waiting goes first: the system hands
// posted messages out before input, and Wine reads the display's events only once the queue has
// nothing to hand out; so while the beat display kept the alarm's message coming (waker.h), a
// press waited behind it and was stamped late. Asking for input alone reads what has arrived.
bool PumpOne() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT) &&
      GetMessageW(&message, nullptr, 0, 0) <= 0) {
    return false;
  }
  DispatchMessageOfLoop(message);
  return true;
}

}  // namespace

void DispatchMessageOfLoop(MSG& message) {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (!root || !IsDialogMessageW(root, &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

HWND OpenDialogWindow(const backend::DialogResources& resources, HWND owner) {
  const std::vector<DWORD> bytes = DialogTemplateBytes(resources.dialog);
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                           reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), owner,
                                           &NothingMore, 0);
  if (!dialog) {
    NoteSystemFailure();
    return nullptr;
  }
  DialogState& state = Dialogs()[dialog];
  state.templateId = static_cast<int>(resources.dialog.id);
  state.systemProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ToFramework)));
  if (resources.menu) {
    SetMenuBar(dialog, BuildMenuBar(*resources.menu));
  }
  SetItemIcons(dialog, resources);
  WidenLabelsToTheirText(dialog);
  ApplyAccessibleTexts(dialog, resources.dialog.accessibility);
  DescribeByBoxes(dialog, resources.dialog.accessibility);
  return dialog;
}

void DestroyDialogWindow(HWND dialog) {
  if (IsDialogWindow(dialog)) {
    DestroyWindow(dialog);
  }
}

bool IsDialogWindow(HWND window) {
  return StateOf(window) != nullptr;
}

int DialogTemplateId(HWND window) {
  const DialogState* state = StateOf(window);
  return state ? state->templateId : 0;
}

INT_PTR RunDialogModal(HWND dialog) {
  DialogState* state = StateOf(dialog);
  if (!state || state->ended) {
    return state ? state->result : -1;
  }
  HWND owner = GetWindow(dialog, GW_OWNER);
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) {
    EnableWindow(owner, FALSE);
  }
  CentreOnOwnerOrScreen(dialog);
  ShowWindow(dialog, SW_SHOW);
  SetForegroundWindow(dialog);
  while ((state = StateOf(dialog)) && !state->ended && PumpOne()) {
  }
  const INT_PTR result = state ? state->result : -1;
  // The owner is enabled before the dialog hides, so that the activation goes back to it.
  if (ownerWasEnabled) {
    EnableWindow(owner, TRUE);
  }
  if (state) {
    ShowWindow(dialog, SW_HIDE);
  }
  if (owner) {
    SetActiveWindow(owner);
  }
  return result;
}

void EndDialogModal(HWND dialog, INT_PTR result) {
  if (DialogState* state = StateOf(dialog)) {
    // A menu the system is tracking runs a loop of its own, which would hold the run open.
    EndMenu();
    state->ended = true;
    state->result = result;
    PostMessageW(dialog, WM_NULL, 0, 0);
  }
}

LRESULT DialogDefault(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const DialogState* state = StateOf(dialog);
  return state && state->systemProcedure
             ? CallWindowProcW(state->systemProcedure, dialog, message, wParam, lParam)
             : DefWindowProcW(dialog, message, wParam, lParam);
}

void RunUntilNoDialog() {
  while (!Dialogs().empty() && PumpOne()) {
  }
}
