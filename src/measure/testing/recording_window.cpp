/*
 * Records what is done to the window as text and as state that tests can query. Timer calls and
 * incoming messages also go on to CWnd, so timers really run, whereas check marks and control
 * messages stop here. Draining the call list leaves the check marks, meter position and timer
 * messages in place.
 */
#include "measure/testing/recording_window.h"

#include <utility>

#include "platform/core/messages.h"
#include "platform/core/tick_count.h"
#include "res/window_ids.h"

UINT_PTR RecordingWindow::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  m_calls.push_back("SetTimer(" + std::to_string(nIDEvent) + ", " + std::to_string(nElapse) + ")");
  return CWnd::SetTimer(nIDEvent, nElapse, lpfnTimer);
}

BOOL RecordingWindow::KillTimer(UINT_PTR nIDEvent) {
  m_calls.push_back("KillTimer(" + std::to_string(nIDEvent) + ")");
  return CWnd::KillTimer(nIDEvent);
}

void RecordingWindow::CheckDlgButton(int nIDButton, UINT nCheck) {
  m_calls.push_back("CheckDlgButton(" + std::to_string(nIDButton) + ", " + std::to_string(nCheck) +
                    ")");
  // Keeps the latest state for each button, so a lamp checked and then unchecked is not reported
  // as lit.
  m_checks[nIDButton] = nCheck;
}

LRESULT RecordingWindow::SendDlgItemMessage(int nID, UINT message, WPARAM wParam,
                                            LPARAM /*lParam*/) {
  if (message == PBM_SETPOS) {
    // The position travels as a signed 32-bit value in the wider wParam.
    const auto position = static_cast<std::int32_t>(wParam);
    m_calls.push_back("SetPos(" + std::to_string(nID) + ", " + std::to_string(position) + ")");
    // A position sent to another control is still logged but does not count as the meter's.
    if (nID == IDC_RELIABILITY) {
      m_meterPosition = position;
    }
  }
  return 0;
}

std::vector<std::string> RecordingWindow::TakeCalls() {
  // Hands the list over and leaves an empty one, so consecutive checks do not see the same call
  // twice.
  return std::exchange(m_calls, {});
}

std::vector<int> RecordingWindow::CheckedLamps() const {
  std::vector<int> lit;
  for (int id = IDC_LAMP1; id < IDC_LAMP1 + kLampCount; ++id) {
    // A lamp that was never touched has no entry and counts as unlit.
    const auto found = m_checks.find(id);
    if (found != m_checks.end() && found->second == BST_CHECKED) {
      lit.push_back(id);
    }
  }
  return lit;
}

const TimerQueue::Timer* RecordingWindow::RunningTimer(UINT_PTR id) const {
  return TimerQueue::Current().Find(*this, id);
}

LRESULT RecordingWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    // Recorded before CWnd handles the message, so the entry already exists while any handler
    // runs.
    m_timerMessages.push_back({wParam, GetTickCount()});
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
