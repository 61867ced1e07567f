/*
 * Translates in both directions between a dialog's messages and the widget set. Requests enter
 * through Procedure, which picks the handler by the control's kind; what a handler doesn't know
 * goes on to the base window. Checks, selections and texts are read back from the widget, while a
 * combo box's items and current index and a meter's position are kept here and answered from here.
 * Reports of what the user did enter through Clicked, TextEdited and ItemChosen, which bring the
 * state up to date before they notify the dialog or refresh descriptions.
 */
#include "platform/dialog_manager/control.h"

#include <algorithm>

#include "platform/core/described_by.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/dialog_manager/single_line_text.h"

namespace {

constexpr int kMeterMinimum = 0;
constexpr int kMeterMaximum = 100;

}  // namespace

Control::Control(widgets::Widget* widget, widgets::Kind kind, int id, DWORD style, HWND dialog)
    : HWND__(widget, id, style, dialog), m_kind(kind) {
  if (kind == widgets::Kind::kProgressBar) {
    // The meter starts at its minimum, in step with m_position's initial 0.
    widgets::SetMeter(widget, kMeterMinimum, kMeterMinimum, kMeterMaximum);
  }
}

bool Control::IsAutoRadio() const {
  // The button type is a number in the low style bits, not a flag of its own, so it is masked out
  // and compared whole; testing single bits would also match other types.
  return m_kind == widgets::Kind::kRadioButton && (Style() & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool Control::TakesFocus() const {
  switch (m_kind) {
    case widgets::Kind::kPushButton:
    case widgets::Kind::kRadioButton:
    case widgets::Kind::kEdit:
    case widgets::Kind::kComboBox:
      return true;
    default:
      return false;
  }
}

LRESULT Control::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (m_kind) {
    case widgets::Kind::kPushButton:
    case widgets::Kind::kRadioButton:
      return ButtonRequest(message, wParam, lParam);
    case widgets::Kind::kEdit:
      return EditRequest(message, wParam, lParam);
    case widgets::Kind::kComboBox:
      return ComboRequest(message, wParam, lParam);
    case widgets::Kind::kProgressBar:
      return ProgressRequest(message, wParam, lParam);
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

// A request checks or unchecks that button alone: an auto radio button unchecks its group only
// when clicked.
LRESULT Control::ButtonRequest(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_SETCHECK:
      // Any value other than BST_CHECKED unchecks the button.
      widgets::SetChecked(Widget(), wParam == BST_CHECKED);
      return 0;
    case BM_GETCHECK:
      return widgets::IsChecked(Widget()) ? BST_CHECKED : BST_UNCHECKED;
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

LRESULT Control::EditRequest(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_SETREADONLY:
      widgets::SetReadOnly(Widget(), wParam != 0);
      // The style bit follows the widget's state, so that code reading the window's style sees the
      // change too.
      SetStyleBits(ES_READONLY, wParam != 0);
      return TRUE;
    case EM_GETSEL: {
      // Start and end in the low and high words.
      const widgets::Selection selection = widgets::SelectionOf(Widget());
      return static_cast<LRESULT>(
          MAKEWPARAM(static_cast<WORD>(selection.start), static_cast<WORD>(selection.end)));
    }
    case EM_SETSEL: {
      // From start to end; an end of -1 means the end of the text.
      const int length = static_cast<int>(widgets::Text(Widget()).size());
      // With the text "12345", a request for 1 to -1 selects 1 to 5, and a start of 9 becomes 5.
      // Start and end are clamped separately and are not put in order.
      const int start = std::clamp(static_cast<int>(wParam), 0, length);
      const int end = lParam < 0 ? length : std::clamp(static_cast<int>(lParam), 0, length);
      widgets::Select(Widget(), {start, end});
      return 0;
    }
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

LRESULT Control::ComboRequest(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CB_ADDSTRING:
      // lParam must point to a zero-terminated string. It is copied, so the caller may free it
      // afterwards; the answer is the new item's index.
      m_items.emplace_back(reinterpret_cast<const char*>(lParam));
      widgets::AddItem(Widget(), m_items.back());
      return static_cast<LRESULT>(m_items.size()) - 1;
    case CB_SETCURSEL: {
      const int index = static_cast<int>(wParam);
      // With two items, index 1 is taken and index 2 is not. An index outside the list, -1
      // included, clears the selection and answers CB_ERR.
      const bool valid = index >= 0 && index < static_cast<int>(m_items.size());
      m_currentItem = valid ? index : -1;
      widgets::SetCurrentItem(Widget(), m_currentItem);
      return valid ? index : CB_ERR;
    }
    case CB_GETCURSEL:
      return m_currentItem;
    default:
      return HWND__::Procedure(message, wParam, lParam);
  }
}

// PBM_GETPOS answers the position last given, which may lie outside the range the meter shows; a
// position below it shows an empty meter.
LRESULT Control::ProgressRequest(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_GETPOS) {
    return m_position;
  }
  if (message != PBM_SETPOS) {
    return HWND__::Procedure(message, wParam, lParam);
  }
  const std::int32_t previous = m_position;
  // The position is a signed 32-bit value carried in wParam's low bits.
  m_position = static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam));
  // Only the shown value is clamped. After positions -5 and then 250 the meter shows 0 and then
  // 100, and the second request answers -5, the position before it.
  widgets::SetMeter(Widget(), std::clamp(m_position, kMeterMinimum, kMeterMaximum), kMeterMinimum,
                    kMeterMaximum);
  return previous;
}

void Control::Clicked() {
  if (IsAutoRadio()) {
    // A click checks an auto radio button, also a checked one, and unchecks the rest of its group.
    for (Control* member : m_radioGroup) {
      widgets::SetChecked(member->Widget(), member == this);
    }
  }
  // Sent after the group is updated, so a dialog that asks for the checks while handling the click
  // gets the new ones.
  Notify(BN_CLICKED);
}

void Control::TextEdited() {
  if (!(Style() & ES_MULTILINE)) {
    const std::string text = widgets::Text(Widget());
    const std::string kept = SingleLineText(text);
    // The text is written back only when something was cut off. The descriptions below are then
    // built from the shortened text.
    if (kept.size() != text.size()) {
      widgets::SetText(Widget(), kept);
    }
  }
  DescribeOthers();
}

void Control::SetText(const std::string& text) {
  HWND__::SetText(text);
  DescribeOthers();
}

void Control::Describe(Control& other, std::string boxDescription) {
  // Only a pointer to the other control is kept, so it must live as long as this box's text can
  // change. The description is set at once, without waiting for a change.
  m_described.push_back({&other, std::move(boxDescription)});
  DescribeOthers();
}

void Control::DescribeOthers() const {
  const std::string text = Text();
  for (const Described& described : m_described) {
    widgets::SetAccessibleDescription(described.control->Widget(),
                                      DescriptionByBox(text, described.boxDescription.c_str()));
  }
}

void Control::ItemChosen(int index) {
  // Stored before the notification, so CB_GETCURSEL asked from the dialog's handler answers the
  // new item. CB_SETCURSEL, the program's way, sends no notification.
  m_currentItem = index;
  Notify(CBN_SELCHANGE);
}

void Control::Notify(WORD code) {
  if (Parent()) {
    // The id goes in the low word, the code in the high word. The control in lParam is never null,
    // which sets its notifications apart from menu commands, sent with 0 there.
    Parent()->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Id()), code),
                   reinterpret_cast<LPARAM>(this));
  }
}
