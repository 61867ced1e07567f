// kadenzo-onsets LABEL PERIOD_MS LAMPS < OBSERVER_LINES: the on-screen figures of one watched
// window, as "name=value" lines. Its first LAMPS spots are lamps, the next one a box that changes
// on each key. Lamp onsets after the last key (and half the taps' PERIOD_MS) are the timer's: they
// are held against the grid of the first of them and against the tapped beat, the last key +
// k × the timer's own period.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "grid_fit.h"
#include "onsets.h"

namespace {

void Print(const std::string& name, double value) {
  std::printf("%s=%.3f\n", name.c_str(), value);
}

// Every value, for a plot: "name=v1,v2,...".
void PrintAll(const std::string& name, const std::vector<double>& values) {
  std::printf("%s=", name.c_str());
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::printf(i == 0 ? "%.1f" : ",%.1f", values[i]);
  }
  std::printf("\n");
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

// Against the timer's own period: the grid of its first onset, and the tapped beat's.
void PrintLamps(const std::vector<std::int64_t>& onsets, std::int64_t tappedNs) {
  const std::int64_t periodNs = WholeMsPeriodNs(onsets);
  if (periodNs == 0) {
    std::fprintf(stderr, "kadenzo-onsets: fewer than two lamp onsets after the taps\n");
    std::exit(1);
  }
  Print("period_ms", static_cast<double>(periodNs) / 1e6);
  std::vector<std::chrono::steady_clock::time_point> times;
  for (std::int64_t onset : onsets) {
    times.emplace_back(std::chrono::nanoseconds(onset));
  }
  const GridFit fit = FitToGrid(times, std::chrono::nanoseconds(periodNs));
  Print("lamp_events", static_cast<double>(fit.events));
  Print("lamp_median_us", fit.medianUs);
  Print("lamp_p99_us", fit.p99Us);
  Print("lamp_drift_us", fit.driftUs);
  PrintAll("grid_errors_us", fit.errorsUs);
  std::vector<double> phases = PhaseErrorsUs(onsets, tappedNs, periodNs);
  PrintAll("phases_us", phases);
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
  if (lamps > 0) {
    PrintLamps(After(LampOnsets(log.images, lamps), lastKey + periodNs / 2), lastKey);
  }
  PrintSpread("key_to_box", DelaysUs(log.keys, Changes(log.images, lamps)));
  PrintSpread("observer_lateness", DelaysUs(log.paints, log.controls));
  return 0;
}
