// The help window's text control holds the program's help in lines that each fit it, so the
// system draws the lines the program broke where Japanese allows and breaks none itself.

#include "platform/win32/help_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/dialog_window.h"
#include "platform/win32/system_headers.h"
#include "platform/win32/utf16.h"
#include "program_help_text.h"

namespace {

std::vector<std::wstring> LinesOf(const std::wstring& text) {
  std::vector<std::wstring> lines(1);
  for (wchar_t character : text) {
    if (character == L'\n') {
      lines.emplace_back();
    } else if (character != L'\r') {
      lines.back() += character;
    }
  }
  return lines;
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShowHelpWindow(nullptr, "Kadenzo のヘルプ", ProgramHelpText(), ProgramHelpCloseText());
    m_window = FindWindowW(L"KadenzoHelp", nullptr);
    ASSERT_NE(m_window, nullptr);
    m_text = FindWindowExW(m_window, nullptr, L"Static", nullptr);
    ASSERT_NE(m_text, nullptr);
    std::wstring text(GetWindowTextLengthW(m_text) + 1, L'\0');
    text.resize(GetWindowTextW(m_text, text.data(), static_cast<int>(text.size())));
    m_lines = LinesOf(text);
  }
  void TearDown() override { DestroyWindow(m_window); }

  // The width of a line in the control's own font.
  LONG WidthOf(const std::wstring& line) const {
    HDC dc = GetDC(m_text);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(m_text, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(m_text, dc);
    return size.cx;
  }

  // The height of the text control's font, in pixels.
  LONG FontHeight() const {
    LOGFONTW font = {};
    GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(m_text, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  }

  HWND m_window = nullptr;
  HWND m_text = nullptr;
  std::vector<std::wstring> m_lines;
};

TEST_F(HelpWindowTest, EveryLineFitsTheTextControl) {
  RECT client;
  GetClientRect(m_text, &client);
  for (const std::wstring& line : m_lines) {
    SCOPED_TRACE(Narrow(line));
    EXPECT_LE(WidthOf(line), client.right);
  }
}

TEST_F(HelpWindowTest, NoLineEndsInANumberWhoseCounterStartsTheNext) {
  // The counters that the help text puts after its numbers.
  const std::wstring counters = L"回拍";
  for (std::size_t i = 1; i < m_lines.size(); ++i) {
    const std::wstring& before = m_lines[i - 1];
    SCOPED_TRACE(Narrow(before + L" / " + m_lines[i]));
    const bool endsInDigit = !before.empty() && before.back() >= L'0' && before.back() <= L'9';
    const bool startsWithCounter =
        !m_lines[i].empty() && counters.find(m_lines[i].front()) != std::wstring::npos;
    EXPECT_FALSE(endsInDigit && startsWithCounter);
  }
}

// Moved to a monitor of twice the DPI, the help takes a font of twice the size and lays its text
// out again in it.
TEST_F(HelpWindowTest, FollowsAChangeOfDpi) {
  const UINT dpi = GetDpiForWindow(m_window);
  const LONG before = FontHeight();
  RECT suggested;
  GetWindowRect(m_window, &suggested);
  SendMessageW(m_window, WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi),
               reinterpret_cast<LPARAM>(&suggested));
  EXPECT_NEAR(FontHeight(), 2 * before, 2);
  RECT client;
  GetClientRect(m_text, &client);
  std::wstring text(GetWindowTextLengthW(m_text) + 1, L'\0');
  text.resize(GetWindowTextW(m_text, text.data(), static_cast<int>(text.size())));
  for (const std::wstring& line : LinesOf(text)) {
    SCOPED_TRACE(Narrow(line));
    EXPECT_LE(WidthOf(line), client.right);
  }
}

// As the program's own loop hands a key to the window it was sent to.
TEST_F(HelpWindowTest, EscapeClosesItOnceItHasTheKeyboard) {
  SetForegroundWindow(m_window);
  SetFocus(FindWindowExW(m_window, nullptr, L"Button", nullptr));
  ASSERT_EQ(GetAncestor(GetFocus(), GA_ROOT), m_window);
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageOfLoop(message);
  }
  EXPECT_FALSE(IsWindow(m_window) && IsWindowVisible(m_window));
}

}  // namespace
