#pragma once
// A control of a dialog: its class's state behind the requests it answers (the check of a
// button, the read-only flag and selection of an edit box, a combo box's items and current
// item, a meter's position and range), and the notifications it sends to its dialog.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_manager/window.h"

class Control : public HWND__ {
 public:
  Control(widgets::Widget* widget, widgets::Kind kind, int id, DWORD style, HWND dialog);

  // The control a window is; nullptr for a dialog or none.
  static Control* From(HWND window) {
    return window && !window->IsDialog() ? static_cast<Control*>(window) : nullptr;
  }

  widgets::Kind Kind() const { return m_kind; }
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool IsPushButton() const { return m_kind == widgets::Kind::kPushButton; }
  bool IsAutoRadio() const;
  bool TakesFocus() const;
  // The auto radio buttons of this one's group, itself included.
  void SetRadioGroup(std::vector<Control*> group) { m_radioGroup = std::move(group); }

  // What the user did: a click checks an auto radio button and unchecks the rest of its group;
  // a text edit keeps only the first line of a single-line box.
  void Clicked();
  void TextEdited();
  void ItemChosen(int index);
  // A combo box's items, in the order they were added.
  const std::vector<std::string>& Items() const { return m_items; }

  void SetText(const std::string& text) override;
  // other is described by this box's text followed by boxDescription, from now on and whenever
  // the text changes, by the program or by the user.
  void Describe(Control& other, std::string boxDescription);

 private:
  // Tells the dialog that something happened to this control (WM_COMMAND).
  void Notify(WORD code);
  LRESULT ButtonRequest(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT EditRequest(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT ComboRequest(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT ProgressRequest(UINT message, WPARAM wParam, LPARAM lParam);
  void DescribeOthers() const;

  struct Described {
    Control* control;
    std::string boxDescription;
  };

  widgets::Kind m_kind;
  std::vector<Control*> m_radioGroup;
  std::vector<std::string> m_items;
  int m_currentItem = -1;
  std::int32_t m_position = 0;
  std::vector<Described> m_described;
};
