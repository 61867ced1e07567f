// kadenzo-onsets LABEL PERIOD_MS LAMPS < OBSERVER_LINES: the on-screen figures of one watched
// window, as "name=value" lines. Its first LAMPS spots are lamps, the next one a box that changes
// on each key. Lamp onsets after the last key (and half a period) are the timer's: they are held
// against the grid of the first of them and against the tapped beat, the last key + k × period.

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include "grid_fit.h"
#include "onsets.h"

namespace {

void Print(const std::string& name, double value) {
  std::printf("%s=%.3f\n", name.c_str(), value);
}

void PrintSpread(const std::string& prefix, std::vector<double> values) {
  Print(prefix + "_count", static_cast<double>(values.size()));
  Print(prefix + "_median_us", Percentile(values, 0.5));
  Print(prefix + "_p99_us", Percentile(values, 0.99));
  Print(prefix + "_max_us", Percentile(values, 1.0));
}

std::vector<std::int64_t> After(const std::vector<std::int64_t>& times, std::int64_t from) {
  std::vector<std::int64_t> after;
  for (std::int64_t time : times) {
    if (time > from) {
      after.push_back(time);
    }
  }
  return after;
}

void PrintLamps(const std::vector<std::int64_t>& onsets, std::int64_t tappedNs,
                std::int64_t periodNs) {
  std::vector<std::chrono::steady_clock::time_point> times;
  for (std::int64_t onset : onsets) {
    times.emplace_back(std::chrono::nanoseconds(onset));
  }
  const GridFit fit = FitToGrid(times, std::chrono::nanoseconds(periodNs));
  Print("lamp_events", static_cast<double>(fit.events));
  Print("lamp_median_us", fit.medianUs);
  Print("lamp_p99_us", fit.p99Us);
  Print("lamp_drift_us", fit.driftUs);
  std::vector<double> phases = PhaseErrorsUs(onsets, tappedNs, periodNs);
  Print("phase_median_us", Percentile(phases, 0.5));
  for (double& phase : phases) {
    phase = std::abs(phase);
  }
  Print("phase_abs_p99_us", Percentile(phases, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: kadenzo-onsets LABEL PERIOD_MS LAMPS < OBSERVER_LINES\n");
    return 2;
  }
  const std::int64_t periodNs = std::stoll(argv[2]) * 1'000'000;
  const int lamps = std::stoi(argv[3]);
  const ObserverLog log = ParseObserverLog(std::cin, argv[1]);
  if (log.keys.empty()) {
    std::fprintf(stderr, "kadenzo-onsets: no key was sent to %s\n", argv[1]);
    return 1;
  }
  const std::int64_t lastKey = log.keys.back();
  PrintLamps(After(LampOnsets(log.images, lamps), lastKey + periodNs / 2), lastKey, periodNs);
  PrintSpread("key_to_lamp", DelaysUs(log.keys, LampOnsets(log.images, lamps)));
  PrintSpread("key_to_box", DelaysUs(log.keys, Changes(log.images, lamps)));
  PrintSpread("observer_lateness", DelaysUs(log.paints, log.controls));
  return 0;
}
