#pragma once
// How far a series of events strays from the ideal grid that its first event starts:
// first + k × period.

#include <chrono>
#include <vector>

struct GridFit {
  double medianUs = 0;  // of |error|
  double p99Us = 0;     // of |error|
  // Where the grid stands at the end: the median signed error of the last events, late positive,
  // so that one late event is counted as the jitter it is and not as drift.
  double driftUs = 0;
  std::size_t events = 0;
  // Each event's signed error but the first's, which starts the grid; late positive.
  std::vector<double> errorsUs;
};

inline constexpr std::size_t kDriftEvents = 10;

GridFit FitToGrid(const std::vector<std::chrono::steady_clock::time_point>& times,
                  std::chrono::nanoseconds period);

// The nearest-rank percentile of values; 0 for none.
double Percentile(std::vector<double> values, double fraction);
