/*
 * Turns a word of a script into the number of a control, command or timer by looking it up in a
 * fixed table of names and, failing that, reading it as a number, so IDOK and 1 give the same
 * result.
 */
#include "resource_names.h"

#include <map>

#include "platform/core/messages.h"
#include "res/resource.h"
#include "res/window_ids.h"
#include "window_probe.h"

namespace {

// Each name written once, beside the constant it names.
#define KADENZO_NAMED(constant) \
  { #constant, static_cast < long long>(constant) }

// The key is the constant's own spelling, matched exactly and with case. A constant not listed
// here can be given in a script only by its number.
const std::map<std::string, long long, std::less<>> kNames = {
    KADENZO_NAMED(IDC_TEMPO),
    KADENZO_NAMED(IDC_TIME),
    KADENZO_NAMED(IDC_LAST_DATA),
    KADENZO_NAMED(IDC_INTERVAL),
    KADENZO_NAMED(IDC_AVERAGE_INTERVAL),
    KADENZO_NAMED(IDC_RESET),
    KADENZO_NAMED(IDC_BEAT),
    KADENZO_NAMED(IDC_RELIABILITY),
    KADENZO_NAMED(IDC_LAMP1),
    KADENZO_NAMED(IDC_LAMP2),
    KADENZO_NAMED(IDC_LAMP3),
    KADENZO_NAMED(IDC_LAMP4),
    KADENZO_NAMED(IDC_BEATS),
    KADENZO_NAMED(IDC_TIME_SIGNATURE),
    KADENZO_NAMED(IDC_RESYNC),
    KADENZO_NAMED(IDC_SET_TEMPO),
    KADENZO_NAMED(IDOK),
    KADENZO_NAMED(IDCANCEL),
    KADENZO_NAMED(ID_PROGRAM_EXIT),
    KADENZO_NAMED(ID_PROGRAM_MANUAL_TEMPO),
    KADENZO_NAMED(ID_SYSCMD_ABOUT),
    KADENZO_NAMED(SC_MOVE),
    KADENZO_NAMED(SC_MINIMIZE),
    KADENZO_NAMED(SC_CLOSE),
    KADENZO_NAMED(SC_RESTORE),
    KADENZO_NAMED(ID_TIMER_BEAT),
    KADENZO_NAMED(ID_TIMER_CLOCK),
};

#undef KADENZO_NAMED

}  // namespace

std::optional<long long> ParseId(const std::string& word) {
  if (const auto found = kNames.find(word); found != kNames.end()) {
    return found->second;
  }
  // Unknown names end up here too, so ParseNumber decides whether a word is refused.
  return ParseNumber(word);
}
