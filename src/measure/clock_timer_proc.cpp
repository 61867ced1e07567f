/*
 * Recomputes the time at each clock expiry before refreshing the boxes; g_pMeasurementWindow must
 * already be set.
 */
#include "measure/clock_timer_proc.h"

#include "measure/tap_measurer.h"

CMeasurementWindow* g_pMeasurementWindow = nullptr;

void ClockTimerProc(HWND /*hWnd*/, UINT /*message*/, UINT_PTR /*idEvent*/, TickCount time) {
  g_pMeasurementWindow->Measurer().OnClockTick(time);
  g_pMeasurementWindow->RefreshReadout();
}
