#include "platform/win32/help_window.h"

#include <algorithm>

#include "platform/win32/utf16.h"

namespace {

constexpr wchar_t kWindowClass[] = L"KadenzoHelp";
constexpr int kTextWidthInCharacters = 40;
constexpr int kMargin = 10;
constexpr int kGap = 8;
constexpr int kCloseId = IDCANCEL;

HFONT MessageFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }();
  return font;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kCloseId) {
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterWindowClass() {
  static const bool registered = [] {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassW(&windowClass) != 0;
  }();
  static_cast<void>(registered);
}

// The text's size in the message font: on one line, or wrapped at a width of so many full-width
// characters.
SIZE TextSize(const std::wstring& text, bool wrapped) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, MessageFont());
  SIZE character;
  GetTextExtentPoint32W(dc, L"\u3042", 1, &character);
  RECT bounds = {0, 0, wrapped ? character.cx * kTextWidthInCharacters : 0, 0};
  const UINT format = DT_CALCRECT | DT_NOPREFIX | (wrapped ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc, text.c_str(), -1, &bounds, format);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return {bounds.right, bounds.bottom};
}

HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 RECT place, int id) {
  HWND child = CreateWindowExW(
      0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top,
      place.right - place.left, place.bottom - place.top, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()), FALSE);
  return child;
}

HWND CreateHelpWindow(HWND owner, const std::wstring& title, const std::wstring& text) {
  RegisterWindowClass();
  const std::wstring closeText = L"閉じる(&C)";
  const SIZE textSize = TextSize(text, true);
  const SIZE label = TextSize(closeText, false);
  const SIZE button = {label.cx + 3 * kMargin, label.cy + kMargin};
  RECT client = {0, 0, textSize.cx + 2 * kMargin, textSize.cy + button.cy + 3 * kMargin};
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  AdjustWindowRectEx(&client, kStyle, FALSE, 0);
  HWND window =
      CreateWindowExW(0, kWindowClass, title.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      client.right - client.left, client.bottom - client.top, owner, nullptr,
                      GetModuleHandleW(nullptr), nullptr);
  CreateChild(window, L"STATIC", text, SS_LEFT | SS_NOPREFIX,
              {kMargin, kMargin, kMargin + textSize.cx, kMargin + textSize.cy}, -1);
  const LONG buttonTop = 2 * kMargin + textSize.cy;
  CreateChild(
      window, L"BUTTON", closeText, BS_PUSHBUTTON | WS_TABSTOP,
      {kMargin + textSize.cx - button.cx, buttonTop, kMargin + textSize.cx, buttonTop + button.cy},
      kCloseId);
  return window;
}

// Beside the owner, on its right where the screen has room, else on its left.
void PlaceBeside(HWND window, HWND owner) {
  RECT frame;
  GetWindowRect(window, &frame);
  const LONG width = frame.right - frame.left;
  const LONG height = frame.bottom - frame.top;
  RECT beside = {0, 0, 0, 0};
  if (owner) {
    GetWindowRect(owner, &beside);
  }
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT area = monitor.rcWork;
  LONG left = beside.right + kGap;
  if (left + width > area.right) {
    left = beside.left - kGap - width;
  }
  left = std::clamp(left, area.left, std::max(area.left, area.right - width));
  const LONG top = std::clamp(beside.top, area.top, std::max(area.top, area.bottom - height));
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ShowHelpWindow(HWND owner, const std::string& title, const std::string& text) {
  static HWND window = nullptr;
  if (!IsWindow(window)) {
    window = CreateHelpWindow(owner, Widen(title), Widen(text));
    PlaceBeside(window, owner);
  }
  ShowWindow(window, SW_SHOWNOACTIVATE);
}
