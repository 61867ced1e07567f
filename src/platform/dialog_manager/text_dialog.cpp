#include "platform/dialog_manager/text_dialog.h"

#include <algorithm>

#include "platform/core/line_wrap.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/dialog_manager/dialog_units.h"
#include "platform/dialog_manager/prepared_texts.h"

namespace {

constexpr int kTextId = 100;
// The button answers as Escape does, so that every way out of the dialog is one command.
constexpr int kButtonId = IDCANCEL;
// Dialog units: the margin around the text and the button, and the button's size.
constexpr int kMargin = 7;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;

// What the text's width is counted in.
constexpr char kFullWidthCharacter[] = "\u3042";

constexpr std::uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

}  // namespace

// The layout sizes the text and places both once the font is known.
TextDialog::Template::Template(const TextDialogContent& content)
    : items{{
          {kTextId, ControlClass::kEdit, content.text.c_str(), 0, 0, 0, 0,
           WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY},
          {kButtonId, ControlClass::kButton, content.button.c_str(), 0, 0, kButtonWidth,
           kButtonHeight, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      }},
      dialog{0, content.caption.c_str(), 0, 0, kDialogStyle, 0, 0, items} {}

TextDialog::TextDialog(const TextDialogContent& content, DialogWindow* owner)
    : TextDialog(Template(content), content, owner) {}

TextDialog::TextDialog(const Template& dialogTemplate, const TextDialogContent& content,
                       DialogWindow* owner)
    : DialogWindow({dialogTemplate.dialog, nullptr, {}}, owner, content.role),
      m_role(content.role) {
  LayOut(content);
}

// The icon and the text side by side under the margin, the button below them: centred in a
// message box, at the right beside an owner.
void TextDialog::LayOut(const TextDialogContent& content) {
  const widgets::FontMetrics metrics = widgets::DialogFontMetrics(Widget());
  const DialogUnits units(metrics);
  const widgets::Rect margin = units.ToPixels(kMargin, kMargin, 0, 0);
  int left = margin.x;
  int bottom = margin.y;
  if (content.icon != widgets::BoxIcon::kNone) {
    const int size = widgets::IconSize();
    const PlatformTexts& texts = PreparedTexts();
    const char* name =
        content.icon == widgets::BoxIcon::kError ? texts.errorIconName : texts.exclamationIconName;
    widgets::CreateBoxIcon(Widget(), content.icon, name, {left, margin.y, size, size});
    left += size + margin.x;
    bottom += size;
  }
  const auto widthOf = [this](std::string_view part) {
    return widgets::TextWidth(Widget(), std::string(part));
  };
  const int limit = widthOf(kFullWidthCharacter) * content.widthInCharacters;
  const std::vector<std::string> lines = WrapText(content.text, limit, widthOf);
  int textWidth = 0;
  for (const std::string& line : lines) {
    textWidth = std::max(textWidth, widthOf(line));
  }
  Control* text = Child(kTextId);
  const int textHeight = static_cast<int>(lines.size()) * metrics.lineSpacing;
  text->SetText(Joined(lines));
  widgets::SetGeometry(text->Widget(), {left, margin.y, textWidth, textHeight});
  // A line break inside a word would be read as two words.
  widgets::SetAccessibleText(text->Widget(), content.text, "");
  bottom = std::max(bottom, margin.y + textHeight);

  const widgets::Rect button = units.ToPixels(0, 0, kButtonWidth, kButtonHeight);
  const int width = std::max(left + textWidth + margin.x, button.width + 2 * margin.x);
  const int buttonLeft = m_role == widgets::WindowRole::kBeside ? width - margin.x - button.width
                                                                : (width - button.width) / 2;
  const int buttonTop = bottom + margin.y;
  widgets::SetGeometry(Child(kButtonId)->Widget(),
                       {buttonLeft, buttonTop, button.width, button.height});
  widgets::SetClientSize(Widget(), {width, buttonTop + button.height + margin.y});
}

LRESULT TextDialog::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COMMAND || (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)) {
    return DialogWindow::Procedure(message, wParam, lParam);
  }
  if (m_role == widgets::WindowRole::kBeside) {
    widgets::Hide(Widget());
  } else {
    EndModal(IDOK);
  }
  return 0;
}
