#include "platform/win32/help_window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/help_placement.h"
#include "platform/core/line_wrap.h"
#include "platform/win32/utf16.h"

namespace {

constexpr wchar_t kWindowClass[] = L"KadenzoHelp";
constexpr int kMargin = 10;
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
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()), FALSE);
  return child;
}

// The text at the top, the close button under its right end, and the window around both.
void LayOut(HWND window, HWND label, HWND close) {
  const SIZE text = TextSize(label);
  const SIZE caption = TextSize(close);
  const SIZE button = {caption.cx + 3 * kMargin, caption.cy + kMargin};
  MoveWindow(label, kMargin, kMargin, text.cx, text.cy, FALSE);
  MoveWindow(close, kMargin + text.cx - button.cx, 2 * kMargin + text.cy, button.cx, button.cy,
             FALSE);
  RECT frame = {0, 0, text.cx + 2 * kMargin, text.cy + button.cy + 3 * kMargin};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE, 0);
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateHelpWindow(HWND owner, const std::wstring& title, const std::string& text,
                      const std::wstring& closeText) {
  RegisterWindowClass();
  constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  HWND window =
      CreateWindowExW(0, kWindowClass, title.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0,
                      owner, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The lines are the program's; the control draws them as they are and breaks none itself.
  HWND label = CreateChild(window, L"STATIC", L"", SS_LEFTNOWORDWRAP | SS_NOPREFIX, -1);
  SetWindowTextW(label, WrappedText(label, text).c_str());
  HWND close =
      CreateChild(window, L"BUTTON", closeText.c_str(), BS_PUSHBUTTON | WS_TABSTOP, kCloseId);
  LayOut(window, label, close);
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
