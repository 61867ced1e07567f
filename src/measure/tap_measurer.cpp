#include "measure/tap_measurer.h"

#include "measure/beat_interval.h"
#include "measure/clock_timer_proc.h"
#include "measure/number_conversion.h"
#include "platform/core/messages.h"
#include "platform/framework/wnd.h"
#include "res/window_ids.h"

namespace {

constexpr double kMsPerMinute = 60000.0;
constexpr std::int32_t kMsPerWholeSecond = 1000;
constexpr std::int32_t kMeterFullScale = 100;

std::int32_t WholeSeconds(std::int32_t milliseconds) {
  return milliseconds / kMsPerWholeSecond;
}

// count beats in elapsed ms, in BPM. 61 beats in 60000 ms give 60, not 61: the quotient is
// rounded to a double before it is scaled, and the result is truncated.
std::int32_t MeanTempo(std::int32_t count, std::int32_t elapsed) {
  return ToInt32(Quotient(static_cast<double>(count), static_cast<double>(elapsed)) * kMsPerMinute);
}

}  // namespace

BOOL CTapMeasurer::Tap(TickCount now) {
  if (!m_bMeasuring) {
    StartMeasurement(now);
    return FALSE;
  }
  const std::int32_t count = WrappingAdd(m_readout.nBeats, 1);
  m_readout.nBeats = count;
  const std::int32_t elapsed = TicksBetween(m_dwStartTick, now);
  m_readout.nLastData = WholeSeconds(elapsed);

  const std::int32_t tempo = MeanTempo(count, elapsed);
  if (count == 1) {
    // The first measured press only sets where the samples begin; its tempo is no sample.
    m_nHistoryIndex = 1;
  } else {
    SampleReliability(tempo);
  }

  const std::int32_t interval = BeatIntervalMs(tempo);
  m_readout.nInterval = interval;
  m_readout.nTempo = tempo;
  m_nIntervalTotal = WrappingAdd(m_nIntervalTotal, interval);
  if (count > 0) {
    m_readout.nAverageInterval = m_nIntervalTotal / count;
  }
  return TRUE;
}

void CTapMeasurer::OnClockTick(TickCount now) {
  m_readout.nTime = WholeSeconds(TicksBetween(m_dwStartTick, now));
}

void CTapMeasurer::Reset() {
  m_window.KillTimer(ID_TIMER_CLOCK);
  m_readout = TempoReadout{};
  m_dwStartTick = 0;
  m_bMeasuring = FALSE;
  m_nHistoryIndex = 0;
  m_anBpmHistory.fill(0);
  SetMeter(0);
  m_nIntervalTotal = 0;
}

void CTapMeasurer::StartMeasurement(TickCount now) {
  m_bMeasuring = TRUE;
  m_dwStartTick = now;
  m_window.SetTimer(ID_TIMER_CLOCK, kClockPeriodMs, ClockTimerProc);
}

// The meter compares the latest tempo with the mean of the last ten samples; slots not yet
// written weigh in as tempos of 0, so the meter starts low and fills as the ring does.
void CTapMeasurer::SampleReliability(std::int32_t tempo) {
  m_anBpmHistory[m_nHistoryIndex] = tempo;
  std::int32_t sum = 0;
  for (const std::int32_t sample : m_anBpmHistory) {
    sum = WrappingAdd(sum, sample);
  }
  const std::int32_t mean = sum / kHistorySlots;
  SetMeter(WrappingSubtract(kMeterFullScale, WrappingAbs(WrappingSubtract(mean, tempo))));
  m_nHistoryIndex = (m_nHistoryIndex + 1) % kHistorySlots;
}

void CTapMeasurer::SetMeter(std::int32_t position) {
  m_window.SendDlgItemMessage(IDC_RELIABILITY, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}
