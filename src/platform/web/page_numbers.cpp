/*
 * Pairs the program's enum values and bit constants with the names the page uses for them, and
 * sends each pair across as a group, a name and a number. The values are taken from the constants
 * themselves, so renumbering one needs no change in the page, but renaming a string here does.
 * Start runs this before it starts the page and sends the dialog's keys.
 */
#include "platform/web/page_numbers.h"

#include <cstddef>

#include <emscripten.h>

#include "platform/dialog_manager/dialog_key_table.h"
#include "platform/web/reports.h"

namespace {

using web_widgets::Report;
using widgets::Key;
using widgets::Kind;

// Value keeps the enum's own type, so a row holding another enum's value doesn't compile.
template <typename Value>
struct Named {
  // Points at a string literal, which lives as long as the program.
  const char* name;
  Value value;
};

// The page posts no report of kNone: it stands for an empty queue.
constexpr Named<Report> kReports[] = {
    {"clicked", Report::kClicked},
    {"textEdited", Report::kTextEdited},
    {"itemChosen", Report::kItemChosen},
    {"keyPressed", Report::kKeyPressed},
    {"menuKeyPressed", Report::kMenuKeyPressed},
    {"menuChosen", Report::kMenuChosen},
    {"menuClosed", Report::kMenuClosed},
    {"windowMenuAsked", Report::kWindowMenuAsked},
    {"closeAsked", Report::kCloseAsked},
    {"paintAsked", Report::kPaintAsked},
    {"wakeUp", Report::kWakeUp},
};

// A key added to the enum needs a row here too; the compiler doesn't notice a missing one.
constexpr Named<Key> kKeys[] = {
    {"other", Key::kOther},   {"tab", Key::kTab},       {"enter", Key::kEnter},
    {"escape", Key::kEscape}, {"space", Key::kSpace},   {"left", Key::kLeft},
    {"right", Key::kRight},   {"f1", Key::kF1},         {"f4", Key::kF4},
    {"f10", Key::kF10},       {"letter", Key::kLetter}, {"up", Key::kUp},
    {"down", Key::kDown},     {"home", Key::kHome},     {"end", Key::kEnd},
};

constexpr Named<widgets::MenuStep> kMenuSteps[] = {
    {"nothing", widgets::MenuStep::kNothing},     {"walk", widgets::MenuStep::kWalk},
    {"openPopup", widgets::MenuStep::kOpenPopup}, {"choose", widgets::MenuStep::kChoose},
    {"close", widgets::MenuStep::kClose},         {"leave", widgets::MenuStep::kLeave},
};

// letterShift is a distance, not a bit. Shift with A is 65 * 256 + 1 = 16641, from which
// KeyPressOf gets 65 back by shifting right by 8 and masking.
constexpr Named<int> kKeyBits[] = {
    {"shift", web_widgets::kShiftBit},
    {"control", web_widgets::kControlBit},
    {"alt", web_widgets::kAltBit},
    {"letterShift", web_widgets::kLetterShift},
};

// Named as the page makes and styles them.
constexpr Named<Kind> kKinds[] = {
    {"push", Kind::kPushButton}, {"radio", Kind::kRadioButton}, {"group", Kind::kGroupBox},
    {"label", Kind::kLabel},     {"icon", Kind::kIcon},         {"edit", Kind::kEdit},
    {"combo", Kind::kComboBox},  {"meter", Kind::kProgressBar}, {"text", Kind::kText},
};

constexpr Named<DialogKeyModifiers> kDialogKeyModifiers[] = {
    {"none", DialogKeyModifiers::kNone},
    {"anyShift", DialogKeyModifiers::kAnyShift},
    {"alt", DialogKeyModifiers::kAlt},
};

EM_JS(void, kadenzo_dom_name_number, (const char* group, const char* name, int number),
      { KadenzoDom.nameNumber(UTF8ToString(group), UTF8ToString(name), number); });

// The array's size is deduced, so a table can grow without a count to update.
template <typename Value, std::size_t size>
void HandOver(const char* group, const Named<Value> (&numbers)[size]) {
  for (const Named<Value>& named : numbers) {
    kadenzo_dom_name_number(group, named.name, static_cast<int>(named.value));
  }
}

}  // namespace

namespace web_widgets {

void HandNumbersToPage() {
  HandOver("report", kReports);
  HandOver("keys", kKeys);
  HandOver("menuSteps", kMenuSteps);
  HandOver("keyBits", kKeyBits);
  HandOver("kinds", kKinds);
  HandOver("modifierRows", kDialogKeyModifiers);
}

}  // namespace web_widgets
