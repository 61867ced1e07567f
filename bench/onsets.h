#pragma once
// What the on-screen observer's lines say about one watched window: when each lamp came on, how
// the onsets stand against a beat's grid, and how long after each cause its effect was seen.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct ImageLine {
  std::int64_t seenNs = 0;
  std::vector<int> lit;      // spots differing from their first picture
  std::vector<int> changed;  // spots differing from the previous image
};

struct ObserverLog {
  std::vector<ImageLine> images;       // of the window asked for
  std::vector<std::int64_t> keys;      // sent to it
  std::vector<std::int64_t> paints;    // of the observer's control window
  std::vector<std::int64_t> controls;  // control images seen
};

ObserverLog ParseObserverLog(std::istream& lines, const std::string& label);

// The moments a spot below lampCount turned lit that was not lit in the image before.
std::vector<std::int64_t> LampOnsets(const std::vector<ImageLine>& images, int lampCount);

// The images in which spot changed.
std::vector<std::int64_t> Changes(const std::vector<ImageLine>& images, int spot);

// The period a timer of whole milliseconds ran with: the median gap between onsets, to the
// nearest millisecond; 0 for fewer than two onsets. A tapped tempo is whole BPM, so the timer's
// period can differ from the taps' (7 taps over 3501 ms are 119 BPM, a beat of 504 ms).
std::int64_t WholeMsPeriodNs(const std::vector<std::int64_t>& onsets);

// Each onset's signed distance from the nearest beat of origin + k × period, late positive.
std::vector<double> PhaseErrorsUs(const std::vector<std::int64_t>& onsets, std::int64_t originNs,
                                  std::int64_t periodNs);

// From each cause to the first effect at or after it and before the next cause; a cause with no
// such effect has none. Both in time order.
std::vector<double> DelaysUs(const std::vector<std::int64_t>& causes,
                             const std::vector<std::int64_t>& effects);
