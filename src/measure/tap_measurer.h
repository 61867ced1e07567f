#pragma once
// Turns the moments of the user's beat presses into the tempo readout and the reliability meter,
// and runs the one-second clock of a measurement. The tempo is the mean of the whole measurement:
// measured presses over the time since the first press. Refreshing the window's boxes is left to
// the callers; only the meter is set here.

#include <array>
#include <cstdint>

#include "measure/tempo_readout.h"
#include "platform/core/types.h"

class CWnd;

class CTapMeasurer {
 public:
  CTapMeasurer(CWnd& window, TempoReadout& readout) : m_window(window), m_readout(readout) {}

  // FALSE for the press that starts a measurement, TRUE for a measured press.
  BOOL Tap(TickCount now);
  void OnClockTick(TickCount now);
  void Reset();
  BOOL IsMeasuring() const { return m_bMeasuring; }

  static constexpr UINT kClockPeriodMs = 1000;

 private:
  static constexpr int kHistorySlots = 10;

  void StartMeasurement(TickCount now);
  void SampleReliability(std::int32_t tempo);
  void SetMeter(std::int32_t position);

  CWnd& m_window;
  TempoReadout& m_readout;
  BOOL m_bMeasuring = FALSE;
  TickCount m_dwStartTick = 0;
  std::int32_t m_nIntervalTotal = 0;
  std::array<std::int32_t, kHistorySlots> m_anBpmHistory{};
  std::int32_t m_nHistoryIndex = 0;
};
