// The help on the null widget set: the program's own help text in lines that fit the window and
// break where Japanese text may break, beside the main window, which keeps the keyboard.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/core/help_placement.h"
#include "platform/core/messages.h"
#include "platform/null/null_widgets.h"
#include "res/strings.h"

namespace {

using widgets::Key;
using widgets::WindowRole;

constexpr PlatformTexts kTexts = {.closeHelp = "閉じる(&C)", .ok = "OK"};
constexpr char kTitle[] = "Kadenzo のヘルプ";

// Starts with one empty line, so an empty text counts as one line and "a\n" as two.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines{""};
  for (const char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Wrapping may put a break where a space was, so spaces and breaks are both dropped before texts
// are compared. Bytes of Japanese letters in UTF-8 never equal either.
std::string WithoutBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::Prepare(kTexts);
    // The help is shown without an owner and then found by its role, as the backend returns no
    // widget. The asserts stop a test before it uses a missing window or text.
    backend::ShowHelp(nullptr, kTitle, kHelpText);
    m_help = null_widgets::ShownWindow(WindowRole::kBeside);
    ASSERT_NE(m_help, nullptr);
    for (const auto& control : m_help->children) {
      if (control->kind == widgets::Kind::kText) {
        m_text = control.get();
      }
    }
    ASSERT_NE(m_text, nullptr);
  }

  void TearDown() override { backend::Finish(); }

  widgets::Widget* m_help = nullptr;
  widgets::Widget* m_text = nullptr;
};

TEST_F(HelpWindowTest, EveryLineFitsTheTextWidthAndTheWholeTextIsShown) {
  // The limit is counted in widths of one full-width letter, the unit of
  // kHelpTextWidthInCharacters, and is measured with the same TextWidth as the lines.
  const int limit = widgets::TextWidth(m_help, "\u3042") * kHelpTextWidthInCharacters;
  for (const std::string& line : LinesOf(m_text->text)) {
    SCOPED_TRACE(line);
    EXPECT_LE(widgets::TextWidth(m_help, line), limit);
  }
  EXPECT_LE(m_text->place.width, limit);
  // The text control must be tall enough for all its lines, or the last ones would be cut off.
  EXPECT_GE(m_text->place.height,
            static_cast<int>(LinesOf(m_text->text).size()) * null_widgets::kLineHeight);
  EXPECT_EQ(WithoutBreaks(m_text->text), WithoutBreaks(kHelpText));
  EXPECT_EQ(m_help->text, kTitle);
}

TEST_F(HelpWindowTest, NoLineEndsInANumberWhoseCounterStartsTheNext) {
  const std::vector<std::string> lines = LinesOf(m_text->text);
  const std::string counters[] = {"回", "拍"};
  // Starts at 1 because each line is checked against the one before it. A line that ends in "4"
  // before one that starts with "拍" would fail.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& before = lines[i - 1];
    SCOPED_TRACE(before + " / " + lines[i]);
    const bool endsInDigit =
        !before.empty() && std::isdigit(static_cast<unsigned char>(before.back()));
    for (const std::string& counter : counters) {
      EXPECT_FALSE(endsInDigit && lines[i].starts_with(counter));
    }
  }
}

TEST_F(HelpWindowTest, ScreenReadersHearTheTextWithoutTheLineBreaks) {
  // The accessible name is the original text, since breaks made for the window's width would sound
  // like pauses in the middle of a sentence.
  EXPECT_EQ(m_text->accessibleName, kHelpText);
}

TEST_F(HelpWindowTest, ItsButtonEscapeAndTheCloseBoxCloseItAndAskingAgainBringsItBack) {
  struct Case {
    const char* name;
    void (*close)(widgets::Widget* help);
  };
  const Case cases[] = {
      {"閉じる",
       [](widgets::Widget* help) {
         dialog_manager::Clicked(null_widgets::ControlWithText(help, "閉じる(&C)"));
       }},
      {"Alt+C",
       [](widgets::Widget* help) {
         dialog_manager::KeyPressed(help, {.key = Key::kLetter, .letter = 'C', .alt = true});
       }},
      {"Escape", [](widgets::Widget* help) { dialog_manager::KeyPressed(help, {Key::kEscape}); }},
      {"the close box", [](widgets::Widget* help) { dialog_manager::CloseAsked(help); }},
  };
  // The cases share one window: each way of closing must hide it without destroying it, and asking
  // again must show the same widget, which the next case then closes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.close(m_help);
    EXPECT_FALSE(m_help->shown);
    backend::ShowHelp(nullptr, kTitle, kHelpText);
    EXPECT_EQ(null_widgets::ShownWindow(WindowRole::kBeside), m_help);
  }
}

}  // namespace
