#include "observer_options.h"

#include <charconv>
#include <map>
#include <string_view>

#include <getopt.h>

namespace {

// What getopt_long returns for each option; its own '?' and ':' lie above them.
enum OptionCode : int {
  kSeconds = 1,
  kWindow,
  kSpot,
  kKeys,
  kKeyStartMs,
  kKeyIntervalUs,
  kControlPeriodMs,
  kControlOffsetMs,
};

constexpr option kOptions[] = {
    {"seconds", required_argument, nullptr, kSeconds},
    {"window", required_argument, nullptr, kWindow},
    {"spot", required_argument, nullptr, kSpot},
    {"keys", required_argument, nullptr, kKeys},
    {"key-start-ms", required_argument, nullptr, kKeyStartMs},
    {"key-interval-us", required_argument, nullptr, kKeyIntervalUs},
    {"control-period-ms", required_argument, nullptr, kControlPeriodMs},
    {"control-offset-ms", required_argument, nullptr, kControlOffsetMs},
    {nullptr, 0, nullptr, 0},
};

// No short options; the ":" tells a missing value apart from an unknown option and keeps getopt
// from printing messages of its own.
constexpr char kShortOptions[] = ":";

const std::map<int, int ObserverOptions::*> kNumbers = {
    {kSeconds, &ObserverOptions::seconds},
    {kKeys, &ObserverOptions::keys},
    {kKeyStartMs, &ObserverOptions::keyStartMs},
    {kKeyIntervalUs, &ObserverOptions::keyIntervalUs},
    {kControlPeriodMs, &ObserverOptions::controlPeriodMs},
    {kControlOffsetMs, &ObserverOptions::controlOffsetMs},
};

bool ParseNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Applies one option and its value; false when the value is not understood.
bool Apply(ObserverOptions& options, int code, std::string_view value) {
  if (const auto number = kNumbers.find(code); number != kNumbers.end()) {
    return ParseNumber(value, options.*number->second);
  }
  if (code == kWindow) {
    const auto equals = value.find('=');
    if (equals == std::string_view::npos || equals == 0 || equals + 1 == value.size()) {
      return false;
    }
    options.windows.push_back(
        {std::string(value.substr(0, equals)), std::string(value.substr(equals + 1)), {}});
    return true;
  }
  const auto spot = ParseRect(value);
  if (!spot || options.windows.empty()) {
    return false;
  }
  options.windows.back().spots.push_back(*spot);
  return true;
}

// Why getopt_long refused the word it has just passed: its value is missing (':'), or it is an
// option getopt does not know or cannot tell from another by the letters given ('?'). A short
// option is named by optopt, as it may be one letter of several in one word.
std::string Refusal(int code, char* const* argv) {
  if (code == ':') {
    return std::string(argv[optind - 1]) + " needs a value";
  }
  const std::string word = optopt ? std::string{'-', static_cast<char>(optopt)} : argv[optind - 1];
  return "unknown or ambiguous option " + word;
}

// Applies every option of argv to options; the reason when one is refused, else "".
std::string ApplyAll(std::vector<char*>& argv, ObserverOptions& options) {
  const int argc = static_cast<int>(argv.size()) - 1;
  // 0, not 1: glibc then starts afresh, forgetting a previous scan and where it stopped in it.
  optind = 0;
  int index = 0;
  for (int code; (code = getopt_long(argc, argv.data(), kShortOptions, kOptions, &index)) != -1;) {
    if (code == ':' || code == '?') {
      return Refusal(code, argv.data());
    }
    if (!Apply(options, code, optarg)) {
      return "cannot use --" + std::string(kOptions[index].name) + " " + optarg;
    }
  }
  return optind < argc ? "no option before " + std::string(argv[optind]) : "";
}

// What options still lack to make a run; "" when nothing.
std::string Lack(const ObserverOptions& options) {
  if (options.seconds == 0) {
    return "--seconds is needed";
  }
  if (options.keys > 0 && (options.windows.empty() || options.keyIntervalUs == 0)) {
    return "keys need a --window to go to and a --key-interval-us";
  }
  return "";
}

}  // namespace

ParsedOptions ParseObserverOptions(const std::vector<std::string>& arguments) {
  // A C argument vector, a program name first and a null last, as getopt_long reads it.
  std::vector<std::string> words = {"kadenzo-observer"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  ObserverOptions options;
  std::string error = ApplyAll(argv, options);
  if (error.empty()) {
    error = Lack(options);
  }
  if (!error.empty()) {
    return {std::nullopt, error};
  }
  return {options, {}};
}
