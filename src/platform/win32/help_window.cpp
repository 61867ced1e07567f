#include "platform/win32/help_window.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/help_placement.h"
#include "platform/core/line_wrap.h"
#include "platform/win32/utf16.h"

namespace {

constexpr wchar_t kWindowClass[] = L"KadenzoHelp";
constexpr int kMargin = 10;  // at the DPI of 96 that the platform's measures start from
constexpr int kBaseDpi = 96;
constexpr int kCloseId = IDCANCEL;
constexpr int kTextId = 100;

// The help shown now: a window shows one at a time, and lays it out again when its DPI changes.
std::string g_text;

// The system's message font at a DPI, made once for each DPI met.
HFONT MessageFont(UINT dpi) {
  static std::map<UINT, HFONT> fonts;
  if (const auto found = fonts.find(dpi); found != fonts.end()) {
    return found->second;
  }
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
  return fonts[dpi] = CreateFontIndirectW(&metrics.lfMessageFont);
}

void LayOut(HWND window, UINT dpi);

// Moved to a monitor of another DPI, the window takes the font of that DPI and the place the
// system suggests.
void FollowDpi(HWND window, UINT dpi, const RECT& suggested) {
  LayOut(window, dpi);
  SetWindowPos(window, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kCloseId) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DPICHANGED) {
    FollowDpi(window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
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

// A DC of a control's with the control's own font in it, to measure the control's text.
class ControlFontDc {
 public:
  explicit ControlFontDc(HWND control)
      : m_control(control),
        m_dc(GetDC(control)),
        m_previous(SelectObject(
            m_dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)))) {}
  ~ControlFontDc() {
    SelectObject(m_dc, m_previous);
    ReleaseDC(m_control, m_dc);
  }
  ControlFontDc(const ControlFontDc&) = delete;
  ControlFontDc& operator=(const ControlFontDc&) = delete;

  LONG Width(const std::wstring& line) const {
    SIZE size = {};
    GetTextExtentPoint32W(m_dc, line.c_str(), static_cast<int>(line.size()), &size);
    return size.cx;
  }
  // The size of the text as the system draws it, line by line.
  SIZE TextSize(const std::wstring& text) const {
    RECT bounds = {0, 0, 0, 0};
    DrawTextW(m_dc, text.c_str(), -1, &bounds, DT_CALCRECT | DT_NOPREFIX);
    return {bounds.right, bounds.bottom};
  }

 private:
  HWND m_control;
  HDC m_dc;
  HGDIOBJ m_previous;
};

// The text in lines that fit so many full-width characters of the control's font, broken where
// Japanese text may break; the system's own wrapping would part a number from its counter at the
// space between them.
std::wstring WrappedText(HWND control, const std::string& text) {
  const ControlFontDc dc(control);
  const auto widthOf = [&dc](std::string_view line) {
    return static_cast<int>(dc.Width(Widen(std::string(line))));
  };
  const std::vector<std::string> lines =
      WrapText(text, widthOf("\u3042") * kHelpTextWidthInCharacters, widthOf);
  std::wstring wrapped = Widen(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    wrapped += L"\r\n" + Widen(lines[i]);
  }
  return wrapped;
}

SIZE TextSize(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return ControlFontDc(control).TextSize(text);
}

HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 int id) {
  HWND child = CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                               0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  return child;
}

// In the font of the DPI: the text at the top, broken into lines anew, the close button under its
// right end, and the window around both.
void LayOut(HWND window, UINT dpi) {
  HWND label = GetDlgItem(window, kTextId);
  HWND close = GetDlgItem(window, kCloseId);
  for (HWND child : {label, close}) {
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont(dpi)), FALSE);
  }
  SetWindowTextW(label, WrappedText(label, g_text).c_str());
  const int margin = MulDiv(kMargin, static_cast<int>(dpi), kBaseDpi);
  const SIZE text = TextSize(label);
  const SIZE caption = TextSize(close);
  const SIZE button = {caption.cx + 3 * margin, caption.cy + margin};
  MoveWindow(label, margin, margin, text.cx, text.cy, FALSE);
  MoveWindow(close, margin + text.cx - button.cx, 2 * margin + text.cy, button.cx, button.cy,
             FALSE);
  RECT frame = {0, 0, text.cx + 2 * margin, text.cy + button.cy + 3 * margin};
  AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                           0, dpi);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window, nullptr, TRUE);
}

HWND CreateHelpWindow(HWND owner, const std::wstring& title, const std::string& text,
                      const std::wstring& closeText) {
  RegisterWindowClass();
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  HWND window =
      CreateWindowExW(0, kWindowClass, title.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                      owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The lines are the program's; the control draws them as they are and breaks none itself.
  CreateChild(window, L"STATIC", L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX, kTextId);
  CreateChild(window, L"BUTTON", closeText.c_str(), BS_PUSHBUTTON | WS_TABSTOP, kCloseId);
  g_text = text;
  LayOut(window, GetDpiForWindow(window));
  return window;
}

void PlaceBeside(HWND window, HWND owner) {
  RECT frame;
  GetWindowRect(window, &frame);
  RECT beside = {0, 0, 0, 0};
  if (owner) {
    GetWindowRect(owner, &beside);
  }
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  const ScreenRect place =
      PlaceHelp({beside.left, beside.top, beside.right, beside.bottom}, frame.right - frame.left,
                frame.bottom - frame.top, {area.left, area.top, area.right, area.bottom});
  SetWindowPos(window, nullptr, place.left, place.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ShowHelpWindow(HWND owner, const std::string& title, const std::string& text,
                    const std::string& closeText) {
  static HWND window = nullptr;
  if (!IsWindow(window)) {
    window = CreateHelpWindow(owner, Widen(title), text, Widen(closeText));
    PlaceBeside(window, owner);
  }
  ShowWindow(window, SW_SHOWNOACTIVATE);
}
