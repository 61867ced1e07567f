// The window backend on the Win32 API: the system's own dialogs, controls, menus, icons and boxes,
// each seam operation handed to the system call that does the work.

#include <map>
#include <memory>

#include "platform/backend.h"
#include "platform/win32/dialog_controls.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/help_window.h"
#include "platform/win32/icons.h"
#include "platform/win32/system_failure.h"
#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"
#include "platform/win32/waker.h"
// After the system's own headers, which it needs.
#include <objbase.h>

namespace {

std::unique_ptr<Waker> g_waker;
// The texts the help shows of the platform's own; the system draws the rest.
PlatformTexts g_texts;
// Whether Prepare opened the window thread's apartment, through which the controls' objects
// reach screen readers (accessible_texts.h).
bool g_apartmentOpened = false;

// What a window's class calls itself.
std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

bool IsChildWindow(HWND window) {
  return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0;
}

// A button already in the state asked for is left alone: the system's button would change its
// style again (a round trip to the display server) and an automatic radio button would walk its
// group once more, for nothing to show.
bool AlreadyChecked(HWND control, UINT message, WPARAM wParam) {
  return message == BM_SETCHECK &&
         SendMessageW(control, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(wParam);
}

// The framework speaks UTF-8 in the requests that carry text; the controls speak UTF-16.
LRESULT SendControlRequest(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AlreadyChecked(control, message, wParam)) {
    return 0;
  }
  if (message == CB_ADDSTRING && lParam) {
    const std::wstring text = Widen(reinterpret_cast<const char*>(lParam));
    return SendMessageW(control, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
  }
  const LRESULT result = SendMessageW(control, message, wParam, lParam);
  if (message == BM_SETCHECK && wParam == BST_CHECKED) {
    // A lamp that lights is painted at once, not once the queue is empty: it keeps time. One
    // that goes dark waits for the window's next paint, so as not to hold up the next to light.
    UpdateWindow(control);
  }
  return result;
}

// A painting begun on a window, for EndPaint to end.
struct OpenPainting {
  HWND window;
  PAINTSTRUCT paint;
};

std::map<HDC, OpenPainting>& Paintings() {
  static std::map<HDC, OpenPainting> paintings;
  return paintings;
}

UINT BoxIconFlags(backend::BoxIcon icon) {
  switch (icon) {
    case backend::BoxIcon::kError:
      return MB_ICONERROR;
    case backend::BoxIcon::kExclamation:
      return MB_ICONEXCLAMATION;
    case backend::BoxIcon::kNone:
      break;
  }
  return 0;
}

}  // namespace

namespace backend {

void Start(int& /*argc*/, char** /*argv*/) {}

void Finish() {
  g_waker.reset();
  if (g_apartmentOpened) {
    CoUninitialize();
    g_apartmentOpened = false;
  }
}

void Prepare(const PlatformTexts& texts) {
  g_texts = texts;
  if (!g_apartmentOpened) {
    g_apartmentOpened = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  }
  INITCOMMONCONTROLSEX controls = {};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS;
  InitCommonControlsEx(&controls);
}

void RunEventLoop() {
  RunUntilNoDialog();
}

void WakeAt(std::optional<std::chrono::nanoseconds> moment) {
  if (!g_waker) {
    g_waker = std::make_unique<Waker>(&framework::TimersDue);
  }
  g_waker->Set(moment);
}

Window OpenDialog(const DialogResources& resources, Window owner) {
  return OpenDialogWindow(resources, owner);
}

void DestroyDialog(Window dialog) {
  DestroyDialogWindow(dialog);
}

Window Child(Window dialog, int id) {
  return dialog ? DialogControl(dialog, id) : nullptr;
}

void FocusFirstTabStop(Window dialog) {
  if (HWND first = dialog ? GetNextDlgTabItem(dialog, nullptr, FALSE) : nullptr) {
    Focus(first);
  }
}

std::intptr_t RunModal(Window dialog) {
  return RunDialogModal(dialog);
}

void EndModal(Window dialog, std::intptr_t result) {
  EndDialogModal(dialog, result);
}

std::intptr_t Default(Window window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) {
  if (!window) {
    return 0;
  }
  if (!IsDialogWindow(window)) {
    return SendControlRequest(window, message, wParam, lParam);
  }
  if (message == WM_SETICON && wParam == ICON_SMALL) {
    lParam = reinterpret_cast<LPARAM>(SmallIconFor(reinterpret_cast<HICON>(lParam)));
  }
  return DialogDefault(window, message, wParam, lParam);
}

int ControlId(Window window) {
  return window && IsChildWindow(window) ? GetDlgCtrlID(window) : 0;
}

Window Parent(Window window) {
  return window && IsChildWindow(window) ? GetParent(window) : nullptr;
}

std::uint32_t Style(Window window) {
  return window ? static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_STYLE)) : 0;
}

Window FocusedWindow() {
  HWND focus = GetFocus();
  // The text field of a drop-down box is the box's own part, not a control of the dialog.
  HWND parent = focus ? GetParent(focus) : nullptr;
  if (parent && IsChildWindow(focus) && ClassOf(parent) == WC_COMBOBOXW) {
    return parent;
  }
  return focus;
}

bool IsEnabled(Window window) {
  return window && IsWindowEnabled(window);
}

void Enable(Window window, bool enabled) {
  if (window) {
    EnableWindow(window, enabled);
  }
}

bool IsShown(Window window) {
  return window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Show(Window window, bool shown) {
  if (window) {
    ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
  }
}

void Focus(Window window) {
  if (!window) {
    return;
  }
  // In a dialog the dialog manager moves the focus, so that the default button follows it.
  HWND dialog = IsChildWindow(window) ? GetParent(window) : nullptr;
  if (dialog && IsDialogWindow(dialog)) {
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window), TRUE);
  } else {
    SetFocus(window);
  }
}

std::string Text(Window window) {
  if (!window) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void SetText(Window window, const std::string& text) {
  if (window) {
    SetWindowTextW(window, Widen(text).c_str());
  }
}

bool IsMinimised(Window window) {
  return window && IsIconic(window);
}

Size ClientSize(Window window) {
  RECT client = {0, 0, 0, 0};
  if (window) {
    GetClientRect(window, &client);
  }
  return {client.right - client.left, client.bottom - client.top};
}

void Destroy(Window window) {
  if (IsDialogWindow(window)) {
    EndDialogModal(window, -1);
  } else if (window) {
    DestroyWindow(window);
  }
}

Menu SystemMenu(Window window) {
  return window ? GetSystemMenu(window, FALSE) : nullptr;
}

void AppendSeparator(Menu menu) {
  if (menu) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
}

void AppendCommand(Menu menu, unsigned id, const std::string& text) {
  if (menu) {
    AppendMenuW(menu, MF_STRING, id, Widen(text).c_str());
  }
}

Icon CreateIcon(Bytes ico) {
  return IconFromIco(ico);
}

int IconSize() {
  return GetSystemMetrics(SM_CXICON);
}

Painting BeginPaint(Window window) {
  if (!window) {
    return nullptr;
  }
  OpenPainting painting{window, {}};
  HDC dc = ::BeginPaint(window, &painting.paint);
  if (dc) {
    Paintings()[dc] = painting;
  }
  return dc;
}

void EndPaint(Painting painting) {
  const auto found = Paintings().find(painting);
  if (found != Paintings().end()) {
    ::EndPaint(found->second.window, &found->second.paint);
    Paintings().erase(found);
  }
}

bool DrawIcon(Painting painting, int x, int y, Icon icon) {
  return painting && icon && ::DrawIcon(painting, x, y, icon);
}

void ShowMessageBox(Window owner, const std::string& text, const std::string& caption,
                    BoxIcon icon) {
  MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | BoxIconFlags(icon));
}

void ReportFailure(const std::string& text, const std::string& caption) {
  const std::wstring reason = NotedSystemFailureText();
  const std::wstring message = reason.empty() ? Widen(text) : Widen(text) + L"\n\n" + reason;
  MessageBoxW(nullptr, message.c_str(), Widen(caption).c_str(), MB_OK | MB_ICONERROR);
}

void ShowHelp(Window owner, const std::string& title, const std::string& text) {
  ShowHelpWindow(owner, title, text, g_texts.closeHelp);
}

}  // namespace backend
