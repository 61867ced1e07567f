#pragma once
// The clock timer's callback, and the window it serves. The main window makes itself
// g_pMeasurementWindow when it initialises; every expiry of the clock then recomputes that
// window's time and refreshes its boxes.

#include "platform/core/types.h"

class CTapMeasurer;

class CMeasurementWindow {
 public:
  virtual CTapMeasurer& Measurer() = 0;
  // Copies the readout into the window's boxes.
  virtual void RefreshReadout() = 0;

 protected:
  ~CMeasurementWindow() = default;
};

// Set once, when the main window initialises; the clock timer ends with that window.
extern CMeasurementWindow* g_pMeasurementWindow;

void ClockTimerProc(HWND hWnd, UINT message, UINT_PTR idEvent, TickCount time);
