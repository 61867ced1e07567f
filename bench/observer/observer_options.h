#pragma once
// The observer's command line:
//
//   kadenzo-observer --seconds S [--window LABEL=TITLE|ID [--spot X,Y,W,H]...]...
//                    [--keys COUNT --key-start-ms MS --key-interval-us US]
//                    [--control-period-ms MS [--control-offset-ms MS]]
//
// Each --spot belongs to the --window before it, in that window's own coordinates. Keys go to the
// first window, given the focus; times are from the observer's start. As getopt_long reads
// them, a value may also follow "=", and an option may be cut short while no other begins so.

#include <optional>
#include <string>
#include <vector>

#include "spots.h"

struct WindowChoice {
  std::string label;
  std::string titleOrId;
  std::vector<Rect> spots;
};

struct ObserverOptions {
  int seconds = 0;
  std::vector<WindowChoice> windows;
  int keys = 0;
  int keyStartMs = 0;
  int keyIntervalUs = 0;  // finer than a millisecond, to place taps against a ms tick
  int controlPeriodMs = 0;
  int controlOffsetMs = 0;
};

// The options, or the reason they are refused.
struct ParsedOptions {
  std::optional<ObserverOptions> options;
  std::string error;
};

ParsedOptions ParseObserverOptions(const std::vector<std::string>& arguments);
