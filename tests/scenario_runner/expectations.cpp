/*
 * Checks one expectation, given as a list of words, against the running program. The first word
 * picks a function from a table, and that function takes its arguments from the words after it by
 * position, so the caller must supply as many as the check reads. The answer is empty when the
 * expectation holds, otherwise a sentence that says what went wrong. ExpectState carries what one
 * check must remember for a later one: the help commands already counted and the memory mark. The
 * checks for a message and for help also change something, so their order in a scenario matters.
 */
#include "expectations.h"

#include <functional>
#include <map>

#include "platform/core/styles.h"
#include "platform/core/utf8.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"
#include "res/window_ids.h"
#include "resource_names.h"
#include "window_probe.h"

namespace {

using Words = std::vector<std::string>;
using Result = std::optional<std::string>;

// The quotes let an empty text, or a space at either end, be seen in a report.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Both sides are compared as text, so an expected "07" does not match a found "7".
Result Mismatch(const std::string& expected, const std::string& found) {
  if (expected == found) {
    return std::nullopt;
  }
  return "expected " + expected + ", found " + found;
}

// Runs check on the control named by words[1], or reports why there is none.
Result WithControl(const Words& words, const std::function<Result(HWND)>& check) {
  const auto id = ParseId(words[1]);
  if (!id) {
    return "not a control id: " + words[1];
  }
  std::string error;
  HWND control = FindControl(static_cast<int>(*id), error);
  return control ? check(control) : Result(error);
}

// The expected word is checked before the control is looked up, so a mistyped flag is reported as
// such and not as a mismatch.
Result ExpectFlag(const Words& words, const std::function<bool(HWND)>& flag) {
  if (words[2] != "0" && words[2] != "1") {
    return "expected 0 or 1, not " + words[2];
  }
  return WithControl(words,
                     [&](HWND control) { return Mismatch(words[2], flag(control) ? "1" : "0"); });
}

Result ExpectText(const Words& words, ExpectState&) {
  return WithControl(words, [&](HWND control) {
    return Mismatch(Quoted(words[2]), Quoted(GetWindowText(control)));
  });
}

// Builds one digit for each lamp in id order, which needs the lamps' ids to be consecutive. With
// only the second lamp lit the string starts "01". A lamp that cannot be found ends the check with
// that error.
Result ExpectLamps(const Words& words, ExpectState&) {
  std::string lamps;
  for (int id = IDC_LAMP1; id < IDC_LAMP1 + kLampCount; ++id) {
    std::string error;
    HWND lamp = FindControl(id, error);
    if (!lamp) {
      return error;
    }
    lamps += SendMessage(lamp, BM_GETCHECK) == BST_CHECKED ? '1' : '0';
  }
  return Mismatch(words[1], lamps);
}

Result ExpectMeter(const Words& words, ExpectState&) {
  std::string error;
  HWND meter = FindControl(IDC_RELIABILITY, error);
  if (!meter) {
    return error;
  }
  return Mismatch(words[1], std::to_string(SendMessage(meter, PBM_GETPOS)));
}

Result ExpectEnabled(const Words& words, ExpectState&) {
  return ExpectFlag(words, [](HWND control) { return IsWindowEnabled(control); });
}

Result ExpectVisible(const Words& words, ExpectState&) {
  return ExpectFlag(words, [](HWND control) { return IsWindowVisible(control); });
}

Result ExpectReadOnly(const Words& words, ExpectState&) {
  return ExpectFlag(words,
                    [](HWND control) { return (GetWindowStyle(control) & ES_READONLY) != 0; });
}

// An expected id is turned into its number first, so a name and a number for the same control
// compare equal. A word that is no id is compared as it stands, which lets a scenario expect the
// text FocusOutsideControls gives.
Result ExpectFocus(const Words& words, ExpectState&) {
  const auto expected = ParseId(words[1]);
  const auto focused = FocusedControl();
  return Mismatch(expected ? std::to_string(*expected) : words[1],
                  focused ? std::to_string(*focused) : FocusOutsideControls());
}

// The length of a UTF-8 text in UTF-16 units, as a box counts its selection.
std::size_t Utf16Length(const std::string& text) {
  // Counts lead bytes and skips continuation bytes. A lead byte from 0xF0 up begins a four-byte
  // character, which takes two UTF-16 units; "é", two bytes long, counts as 1. The cast is needed
  // because a signed char would make 0xF0 negative.
  std::size_t units = 0;
  for (const char c : text) {
    if (!IsContinuationByte(c)) {
      units += static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
    }
  }
  return units;
}

// Passes only when the selection covers the whole text: a box with "120" must report 0 to 3, an
// empty one 0 to 0.
Result ExpectSelected(const Words& words, ExpectState&) {
  return WithControl(words, [](HWND control) -> Result {
    const std::string text = GetWindowText(control);
    const auto selection = static_cast<WPARAM>(SendMessage(control, EM_GETSEL));
    return Mismatch("characters 0 to " + std::to_string(Utf16Length(text)) + " of " + Quoted(text),
                    "characters " + std::to_string(LOWORD(selection)) + " to " +
                        std::to_string(HIWORD(selection)) + " of " + Quoted(text));
  });
}

Result ExpectCombo(const Words& words, ExpectState&) {
  return WithControl(words, [&](HWND control) -> Result {
    return Mismatch("item " + words[2],
                    "item " + std::to_string(SendMessage(control, CB_GETCURSEL)));
  });
}

Result ExpectTimer(const Words& words, ExpectState&) {
  const auto id = ParseId(words[1]);
  // A closed window is reported even when "off" is expected, so a timer does not pass as stopped
  // just because its window is gone.
  if (!id || !AfxGetMainWnd()) {
    return std::string(id ? "the window is closed" : "not a timer id: " + words[1]);
  }
  const TimerQueue::Timer* timer = MainWindowTimer(static_cast<UINT_PTR>(*id));
  return Mismatch(words[2], timer ? std::to_string(timer->requested) : "off");
}

Result ExpectMessage(const Words& words, ExpectState&) {
  const auto box = OpenMessageBox();
  if (!box) {
    return std::string("expected a message box, found none");
  }
  // The user reads it and closes it with OK, whatever it said.
  PressMessageBoxOk();
  // The words are the text, the caption and the icon, in that order, and all three must match.
  return Mismatch(Quoted(words[1]) + " " + Quoted(words[2]) + " " + words[3],
                  Quoted(box->text) + " " + Quoted(box->caption) + " " + box->icon);
}

// Only looks: a box found here is reported but not closed, unlike in ExpectMessage.
Result ExpectNoMessage(const Words&, ExpectState&) {
  const auto box = OpenMessageBox();
  return box ? Result("expected no message box, found " + Quoted(box->text)) : std::nullopt;
}

Result ExpectAbout(const Words& words, ExpectState&) {
  constexpr int kAboutTemplate = 100;
  return Mismatch(words[1], DialogIsOpen(kAboutTemplate) ? "open" : "closed");
}

// Help counts as arrived when the total has grown since the last help check. With 2 seen and 3
// received it has arrived; asked again at once, it has not. Several commands between two checks
// count as one arrival.
Result ExpectHelp(bool expected, ExpectState& state) {
  const int received = AfxGetApp() ? AfxGetApp()->HelpCommandsReceived() : 0;
  const bool arrived = received > state.helpCommandsSeen;
  // Updated before the comparison, so a failed check uses up the commands too.
  state.helpCommandsSeen = received;
  return Mismatch(expected ? "a help command" : "no help command",
                  arrived ? "a help command" : "no help command");
}

Result ExpectMemoryGrowth(const Words& words, ExpectState& state) {
  const auto allowed = ParseNumber(words[1]);
  if (!allowed || !state.markedResidentKb) {
    return std::string(allowed ? "no \"mark-memory\" came before" : "not a size: " + words[1]);
  }
  // The growth is signed, so memory that shrank gives a negative number. From a mark of 20000 KB,
  // 20500 KB now is a growth of 500 and fails a limit of 400. The mark stays where it was, so
  // later checks measure from the same point.
  const long growth = ResidentKb() - *state.markedResidentKb;
  if (growth <= *allowed) {
    return std::nullopt;
  }
  return "expected at most " + words[1] + " KB more resident memory than at the mark, found " +
         std::to_string(growth) + " KB more";
}

// No open menu is a failure of its own, kept apart from a menu whose entries differ.
Result ExpectPopup(const Words& words, ExpectState&) {
  const auto entries = OpenMenuEntries();
  return entries ? Mismatch(Quoted(words[1]), Quoted(*entries))
                 : Result("expected an open menu, found none");
}

Result ExpectNoPopup(const Words&, ExpectState&) {
  const auto entries = OpenMenuEntries();
  return entries ? Result("expected no open menu, found " + Quoted(*entries)) : std::nullopt;
}

Result ExpectWindow(const Words& words, ExpectState&) {
  return Mismatch(words[1], MainWindowIsOpen() ? "open" : "closed");
}

using Check = Result (*)(const Words&, ExpectState&);

// Each entry must have the signature of Check. The two help entries are lambdas without captures,
// which convert to that function pointer and supply the bool that ExpectHelp takes.
const std::map<std::string, Check, std::less<>> kChecks = {
    {"text", ExpectText},
    {"lamps", ExpectLamps},
    {"meter", ExpectMeter},
    {"enabled", ExpectEnabled},
    {"visible", ExpectVisible},
    {"readonly", ExpectReadOnly},
    {"focus", ExpectFocus},
    {"selected", ExpectSelected},
    {"combo", ExpectCombo},
    {"timer", ExpectTimer},
    {"message", ExpectMessage},
    {"no-message", ExpectNoMessage},
    {"about", ExpectAbout},
    {"help", [](const Words&, ExpectState& state) { return ExpectHelp(true, state); }},
    {"no-help", [](const Words&, ExpectState& state) { return ExpectHelp(false, state); }},
    {"window", ExpectWindow},
    {"popup", ExpectPopup},
    {"no-popup", ExpectNoPopup},
    {"memory-growth", ExpectMemoryGrowth},
};

}  // namespace

// The list must not be empty and its first word must be a key of kChecks; for an unknown word, at
// throws std::out_of_range instead of returning a report.
std::optional<std::string> CheckExpectation(const std::vector<std::string>& words,
                                            ExpectState& state) {
  return kChecks.at(words[0])(words, state);
}
