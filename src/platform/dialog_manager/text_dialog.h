#pragma once
// The dialogs the dialog manager makes of its own: the message box and the help. Each is a dialog
// from a template of a text of several lines and one push button, with the platform's icon in a
// message box, laid out around the text once the dialog's font can measure it: the text is broken
// into lines where Japanese text may break, and screen readers hear it unbroken.

#include <array>
#include <string>

#include "platform/dialog_manager/dialog_window.h"

struct TextDialogContent {
  std::string caption;
  std::string text;
  // With its access key marked by &.
  std::string button;
  widgets::BoxIcon icon = widgets::BoxIcon::kNone;
  widgets::WindowRole role = widgets::WindowRole::kAlert;
  // How wide the text runs before it breaks, in full-width characters.
  int widthInCharacters = 0;
};

class TextDialog final : public DialogWindow {
 public:
  TextDialog(const TextDialogContent& content, DialogWindow* owner);

  // Its button, Enter, Escape and the close box answer it: a message box ends its modal run with
  // IDOK, a window beside its owner hides until it is shown again.
  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The template lives while the dialog is made from it.
  struct Template {
    explicit Template(const TextDialogContent& content);
    std::array<DialogItem, 2> items;
    DialogTemplate dialog;
  };
  TextDialog(const Template& dialogTemplate, const TextDialogContent& content, DialogWindow* owner);

  void LayOut(const TextDialogContent& content);

  widgets::WindowRole m_role;
};
