#pragma once
// Lights the main window's four beat lamps one per beat period, in bars of 2, 3 or 4 beats, and
// brings them back to beat 1 when the user's presses ask for it. It owns the beat timer's starts
// and stops; the window passes it the combo's selection, the tempo and every timer message, and
// refreshes nothing on its behalf.

#include <cstdint>

#include "platform/core/types.h"

class CWnd;

class CBeatIndicator {
 public:
  explicit CBeatIndicator(CWnd& window) : m_window(window) {}

  // The beat timer's period in ms; the timer receives it as an unsigned 32-bit value.
  static std::int32_t BeatPeriod(std::int32_t tempo);

  // index: the combo's selection, 0 "OFF", 1 "2/x", 2 "3/x", 3 "4/x"; any other counts as "4/x".
  void SelectTimeSignature(std::int32_t index, std::int32_t tempo);
  // Starts the bar afresh at beat 1, now.
  void Resync(std::int32_t tempo);
  // Restarts the timer with a new period, keeping the bar where it is.
  void Retime(std::int32_t tempo);
  void OnBeatTimer();
  void ClearLamps();
  void Reset();

 private:
  static constexpr std::int32_t kOff = 0;
  static constexpr std::int32_t kLastPhase = 3;

  void LightLamp(std::int32_t phase);
  void RestartAtBeatOne();
  void StartTimer(std::int32_t tempo);
  void Halt();
  BOOL EndsBar(std::int32_t phase) const;

  CWnd& m_window;
  BOOL m_bStarted = FALSE;
  std::int32_t m_nTimeSignature = kOff;
  std::int32_t m_nPhase = 0;  // the lamp the next tick lights, 0 to 3
};
