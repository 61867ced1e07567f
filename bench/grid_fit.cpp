/*
 * Measures each event against the moment it was due, counted from the first one, then reduces the
 * signed errors to drift and their sizes to percentiles.
 */
#include "grid_fit.h"

#include <algorithm>
#include <cmath>

GridFit FitToGrid(const std::vector<std::chrono::steady_clock::time_point>& times,
                  std::chrono::nanoseconds period) {
  GridFit fit;
  fit.events = times.size();
  if (times.size() < 2) {
    return fit;
  }
  std::vector<double>& errors = fit.errorsUs;
  for (std::size_t k = 1; k < times.size(); ++k) {
    // Counted from the first event, not the previous one, so lateness that builds up stays
    // visible.
    const auto ideal = times.front() + static_cast<long long>(k) * period;
    errors.push_back(std::chrono::duration<double, std::micro>(times[k] - ideal).count());
  }
  const std::size_t lastCount = std::min(kDriftEvents, errors.size());
  fit.driftUs = Percentile({errors.end() - static_cast<long>(lastCount), errors.end()}, 0.5);
  std::vector<double> sizes;
  for (double error : errors) {
    sizes.push_back(std::abs(error));
  }
  fit.medianUs = Percentile(sizes, 0.5);
  fit.p99Us = Percentile(sizes, 0.99);
  return fit;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  // Ten values at 0.99 give ceil(9.9) = 10, index 9; the clamp keeps fraction 0 on the first
  // element.
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
