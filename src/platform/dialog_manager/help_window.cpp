/*
 * Keeps at most one help window in a static holder, together with the owner it was made for, so
 * that it can be closed along with that owner. Showing it again reuses the window until CloseHelp
 * empties the holder.
 */
#include "platform/dialog_manager/help_window.h"

#include <memory>

#include "platform/core/help_placement.h"
#include "platform/dialog_manager/prepared_texts.h"
#include "platform/dialog_manager/text_dialog.h"

namespace {

struct ShownHelp {
  std::unique_ptr<TextDialog> window;
  const DialogWindow* owner = nullptr;
};

ShownHelp& Help() {
  static ShownHelp help;
  return help;
}

// The program's help, then what the platform's user must know beside it.
std::string WithPlatformNote(const std::string& text) {
  const std::string note = widgets::HelpNote(PreparedTexts());
  return note.empty() ? text : text + "\n\n" + note;
}

}  // namespace

void ShowHelpBeside(DialogWindow* owner, const std::string& title, const std::string& text) {
  ShownHelp& help = Help();
  // Title, text and owner count when the window is made; while it exists, a call just shows it
  // again.
  if (!help.window) {
    help.window = std::make_unique<TextDialog>(
        TextDialogContent{title, WithPlatformNote(text), PreparedTexts().closeHelp,
                          widgets::BoxIcon::kNone, widgets::WindowRole::kBeside,
                          kHelpTextWidthInCharacters},
        owner);
    help.owner = owner;
  }
  help.window->ShowBeside();
}

void CloseHelpOf(const DialogWindow* owner) {
  if (Help().window && Help().owner == owner) {
    CloseHelp();
  }
}

void CloseHelp() {
  // Assigning an empty holder destroys the window and forgets the owner, so the next request
  // builds a new one.
  Help() = {};
}
