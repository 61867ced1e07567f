#pragma once
// A window that stands in for the main window in unit tests. It keeps what the tempo core did to
// it: every call in order, the lamps' check marks, the meter's position and the timer messages
// that reached it. Its timers run on the current timer queue, so tests can advance them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/timer_queue.h"
#include "platform/framework/wnd.h"

class RecordingWindow : public CWnd {
 public:
  struct TimerMessage {
    UINT_PTR id;
    TickCount time;
    bool operator==(const TimerMessage&) const = default;
  };

  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr) override;
  BOOL KillTimer(UINT_PTR nIDEvent) override;
  void CheckDlgButton(int nIDButton, UINT nCheck) override;
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

  // The calls since the last TakeCalls, as "SetTimer(1, 500)", "KillTimer(2)",
  // "CheckDlgButton(1014, 1)" or "SetPos(1012, -8)".
  std::vector<std::string> TakeCalls();

  // The lamps checked now, by id in ascending order.
  std::vector<int> CheckedLamps() const;
  // The meter's last position, or nothing if none was ever sent.
  std::optional<std::int32_t> MeterPosition() const { return m_meterPosition; }
  const TimerQueue::Timer* RunningTimer(UINT_PTR id) const;
  const std::vector<TimerMessage>& TimerMessages() const { return m_timerMessages; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<std::string> m_calls;
  std::map<int, UINT> m_checks;
  std::optional<std::int32_t> m_meterPosition;
  std::vector<TimerMessage> m_timerMessages;
};
