#include "platform/dialog_manager/message_box.h"

#include "platform/dialog_manager/prepared_texts.h"
#include "platform/dialog_manager/text_dialog.h"

namespace {

// A box's text breaks at twice the help's width, as the desktop's own boxes run wide.
constexpr int kBoxTextWidthInCharacters = 60;

}  // namespace

void RunMessageBox(DialogWindow* owner, const std::string& text, const std::string& caption,
                   widgets::BoxIcon icon) {
  TextDialog box({caption, text, PreparedTexts().ok, icon, widgets::WindowRole::kAlert,
                  kBoxTextWidthInCharacters},
                 owner);
  box.FocusFirstTabStop();
  box.RunModal();
}
