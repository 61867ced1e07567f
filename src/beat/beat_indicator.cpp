#include "beat/beat_indicator.h"

#include "measure/beat_interval.h"
#include "platform/core/messages.h"
#include "platform/framework/wnd.h"
#include "res/window_ids.h"

std::int32_t CBeatIndicator::BeatPeriod(std::int32_t tempo) {
  return BeatIntervalMs(tempo);
}

void CBeatIndicator::SelectTimeSignature(std::int32_t index, std::int32_t tempo) {
  m_nTimeSignature = index;
  if (index != kOff) {
    RestartAtBeatOne();
    StartTimer(tempo);
    m_bStarted = TRUE;
  } else if (m_bStarted) {
    // Halted: the phase is kept, so Retime goes on from the same place in the bar.
    Halt();
  }
}

void CBeatIndicator::Resync(std::int32_t tempo) {
  if (m_bStarted) {
    RestartAtBeatOne();
    m_window.KillTimer(ID_TIMER_BEAT);
    StartTimer(tempo);
  } else if (m_nTimeSignature != kOff) {
    RestartAtBeatOne();
    StartTimer(tempo);
    m_bStarted = TRUE;
  }
}

void CBeatIndicator::Retime(std::int32_t tempo) {
  if (m_bStarted) {
    m_window.KillTimer(ID_TIMER_BEAT);
    StartTimer(tempo);
  } else if (m_nTimeSignature != kOff) {
    StartTimer(tempo);
    m_bStarted = TRUE;
  }
}

void CBeatIndicator::OnBeatTimer() {
  LightLamp(m_nPhase);
  if (m_nPhase == 0 && m_nTimeSignature == kOff) {
    // A bar that meets "OFF" at its first beat ends the display, with no lamp left lit.
    ClearLamps();
    m_window.KillTimer(ID_TIMER_BEAT);
    return;
  }
  m_nPhase = EndsBar(m_nPhase) ? 0 : m_nPhase + 1;
}

void CBeatIndicator::ClearLamps() {
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    m_window.CheckDlgButton(IDC_LAMP1 + lamp, BST_UNCHECKED);
  }
}

void CBeatIndicator::Reset() {
  m_window.KillTimer(ID_TIMER_BEAT);
  m_bStarted = FALSE;
  ClearLamps();
  m_nPhase = 0;
}

void CBeatIndicator::LightLamp(std::int32_t phase) {
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    m_window.CheckDlgButton(IDC_LAMP1 + lamp, lamp == phase ? BST_CHECKED : BST_UNCHECKED);
  }
}

// The moment of the call is beat 1: its lamp lights now, the second one period later.
void CBeatIndicator::RestartAtBeatOne() {
  m_nPhase = 1;
  LightLamp(0);
}

void CBeatIndicator::StartTimer(std::int32_t tempo) {
  // A negative period reaches the timer as 2^32 minus its magnitude.
  m_window.SetTimer(ID_TIMER_BEAT, static_cast<UINT>(BeatPeriod(tempo)));
}

void CBeatIndicator::Halt() {
  m_window.KillTimer(ID_TIMER_BEAT);
  ClearLamps();
}

// "2/x" ends its bar after the second lamp, "3/x" after the third; every other signature,
// an unselected combo's -1 among them, counts four beats.
BOOL CBeatIndicator::EndsBar(std::int32_t phase) const {
  return phase == kLastPhase || phase == m_nTimeSignature;
}
