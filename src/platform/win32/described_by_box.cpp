/*
 * Keeps a list for each dialog that pairs a control with the box describing it, and turns the
 * box's current text into the control's description. DescribeByBoxes fills the list and describes
 * each control once; FollowDescribingBox then redoes the entries of the box that changed, until
 * ForgetDescribingBoxes drops the list.
 */
#include "platform/win32/described_by_box.h"

#include <map>
#include <string>
#include <vector>

#include "platform/core/described_by.h"
#include "platform/win32/accessible_texts.h"
#include "platform/win32/dialog_controls.h"
#include "platform/win32/utf16.h"

namespace {

struct Described {
  int boxId;
  int controlId;
  std::string boxDescription;
  std::string description;  // as given last
};

std::map<HWND, std::vector<Described>>& DescribedByDialog() {
  static std::map<HWND, std::vector<Described>> described;
  return described;
}

std::string TextOf(HWND window) {
  // One more than the length, for the closing null; the length may be too large, so the text is
  // cut to what was copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void Describe(HWND dialog, Described& described) {
  const std::string description = DescriptionByBox(TextOf(DialogControl(dialog, described.boxId)),
                                                   described.boxDescription.c_str());
  // An unchanged description is not set again, which would announce it again. The first comparison
  // is with an empty one.
  if (description != described.description) {
    described.description = description;
    SetAccessibleDescription(DialogControl(dialog, described.controlId), description);
  }
}

}  // namespace

void DescribeByBoxes(HWND dialog, std::span<const AccessibleText> texts) {
  for (const AccessibleText& text : texts) {
    if (!text.describedBy || !DialogControl(dialog, text.id) ||
        !DialogControl(dialog, text.describedBy)) {
      continue;
    }
    const AccessibleText* box = AccessibleTextOf(texts, text.describedBy);
    DescribedByDialog()[dialog].push_back(
        {text.describedBy, text.id, box && box->description ? box->description : "", ""});
    Describe(dialog, DescribedByDialog()[dialog].back());
  }
}

void FollowDescribingBox(HWND dialog, HWND box) {
  const auto found = DescribedByDialog().find(dialog);
  if (found == DescribedByDialog().end()) {
    return;
  }
  // No stop at the first match: one box may describe several controls.
  for (Described& described : found->second) {
    if (DialogControl(dialog, described.boxId) == box) {
      Describe(dialog, described);
    }
  }
}

void ForgetDescribingBoxes(HWND dialog) {
  DescribedByDialog().erase(dialog);
}
