#include "observer_options.h"

#include <charconv>
#include <map>

namespace {

bool ParseNumber(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

const std::map<std::string, int ObserverOptions::*> kNumbers = {
    {"--seconds", &ObserverOptions::seconds},
    {"--keys", &ObserverOptions::keys},
    {"--key-start-ms", &ObserverOptions::keyStartMs},
    {"--key-interval-us", &ObserverOptions::keyIntervalUs},
    {"--control-period-ms", &ObserverOptions::controlPeriodMs},
    {"--control-offset-ms", &ObserverOptions::controlOffsetMs},
};

// Applies one option and its value; false when either is not understood.
bool Apply(ObserverOptions& options, const std::string& name, const std::string& value) {
  if (const auto number = kNumbers.find(name); number != kNumbers.end()) {
    return ParseNumber(value, options.*number->second);
  }
  if (name == "--window") {
    const auto equals = value.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == value.size()) {
      return false;
    }
    options.windows.push_back({value.substr(0, equals), value.substr(equals + 1), {}});
    return true;
  }
  if (name == "--spot") {
    const auto spot = ParseRect(value);
    if (!spot || options.windows.empty()) {
      return false;
    }
    options.windows.back().spots.push_back(*spot);
    return true;
  }
  return false;
}

}  // namespace

ParsedOptions ParseObserverOptions(const std::vector<std::string>& arguments) {
  ObserverOptions options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 == arguments.size()) {
      return {std::nullopt, arguments[i] + " needs a value"};
    }
    if (!Apply(options, arguments[i], arguments[i + 1])) {
      return {std::nullopt, "cannot use " + arguments[i] + " " + arguments[i + 1]};
    }
  }
  if (options.seconds == 0) {
    return {std::nullopt, "--seconds is needed"};
  }
  if (options.keys > 0 && (options.windows.empty() || options.keyIntervalUs == 0)) {
    return {std::nullopt, "keys need a --window to go to and a --key-interval-us"};
  }
  return {options, {}};
}
