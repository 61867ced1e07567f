/*
 * Turns the observer's lines into lists of times, and those into periods, phase errors and delays.
 * ParseObserverLog sorts the lines by kind and window; LampOnsets and Changes then pick moments
 * out of the images. The remaining functions work on plain lists of nanoseconds. Lists keep the
 * order of the input, and the gaps and delays rely on that being time order.
 */
#include "onsets.h"

#include <algorithm>
#include <sstream>

namespace {

std::vector<int> Indices(const std::string& text) {
  std::vector<int> indices;
  std::istringstream parts(text);
  for (std::string part; std::getline(parts, part, ',');) {
    if (part != "-") {
      indices.push_back(std::stoi(part));
    }
  }
  return indices;
}

bool Holds(const std::vector<int>& indices, int index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

ObserverLog ParseObserverLog(std::istream& lines, const std::string& label) {
  ObserverLog log;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind, window;
    std::int64_t ns = 0;
    fields >> kind >> window >> ns;
    if (kind == "image") {
      std::uint32_t serverMs = 0;
      std::string lit, changed;
      fields >> serverMs >> lit >> changed;
      // The label is tested first, so asking for "control" itself puts its images here and leaves
      // controls empty.
      if (window == label) {
        log.images.push_back({ns, Indices(lit), Indices(changed)});
      } else if (window == "control") {
        log.controls.push_back(ns);
      }
    } else if (kind == "key" && window == label) {
      log.keys.push_back(ns);
    } else if (kind == "paint" && window == "control") {
      log.paints.push_back(ns);
    }
  }
  return log;
}

std::vector<std::int64_t> LampOnsets(const std::vector<ImageLine>& images, int lampCount) {
  std::vector<std::int64_t> onsets;
  std::vector<int> before;
  for (const ImageLine& image : images) {
    for (int lamp : image.lit) {
      if (lamp < lampCount && !Holds(before, lamp)) {
        onsets.push_back(image.seenNs);
        // Lamps that come on together in one image count as one onset.
        break;
      }
    }
    // Kept for each image, so a lamp that went out counts again when it returns.
    before = image.lit;
  }
  return onsets;
}

std::vector<std::int64_t> Changes(const std::vector<ImageLine>& images, int spot) {
  std::vector<std::int64_t> changes;
  for (const ImageLine& image : images) {
    if (Holds(image.changed, spot)) {
      changes.push_back(image.seenNs);
    }
  }
  return changes;
}

std::int64_t WholeMsPeriodNs(const std::vector<std::int64_t>& onsets) {
  if (onsets.size() < 2) {
    return 0;
  }
  std::vector<std::int64_t> gaps;
  for (std::size_t i = 1; i < onsets.size(); ++i) {
    gaps.push_back(onsets[i] - onsets[i - 1]);
  }
  // With an even number of gaps this is the upper of the two middle ones.
  const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2);
  std::nth_element(gaps.begin(), middle, gaps.end());
  constexpr std::int64_t kNsPerMs = 1'000'000;
  // Adding half a millisecond before the whole division rounds to nearest: 503.6 ms becomes 504.1,
  // then 504.
  return (*middle + kNsPerMs / 2) / kNsPerMs * kNsPerMs;
}

// The period must not be 0, which is what WholeMsPeriodNs gives for too few onsets.
std::vector<double> PhaseErrorsUs(const std::vector<std::int64_t>& onsets, std::int64_t originNs,
                                  std::int64_t periodNs) {
  std::vector<double> errors;
  for (std::int64_t onset : onsets) {
    std::int64_t error = (onset - originNs) % periodNs;
    // The remainder takes the sign of the dividend, so an onset before the origin needs lifting
    // into 0 to period.
    if (error < 0) {
      error += periodNs;
    }
    // With a period of 500 ms, 499 becomes -1, and exactly half, 250, becomes -250.
    if (2 * error >= periodNs) {
      error -= periodNs;
    }
    errors.push_back(static_cast<double>(error) / 1000);
  }
  return errors;
}

std::vector<double> DelaysUs(const std::vector<std::int64_t>& causes,
                             const std::vector<std::int64_t>& effects) {
  std::vector<double> delays;
  for (std::size_t i = 0; i < causes.size(); ++i) {
    const auto effect = std::lower_bound(effects.begin(), effects.end(), causes[i]);
    // For causes at 0 and 100 and one effect at 130, only the second cause gets a delay, 30. The
    // last cause has no upper limit.
    if (effect != effects.end() && (i + 1 == causes.size() || *effect < causes[i + 1])) {
      delays.push_back(static_cast<double>(*effect - causes[i]) / 1000);
    }
  }
  return delays;
}
