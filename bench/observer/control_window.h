#pragma once
// The observer's own window, painted at known moments from a connection of its own and watched
// like any other, so that each run shows how late the observer itself sees what is drawn.
// Lines: "paint control SENT_NS COLOUR".

#include <xcb/xcb.h>

#include "spots.h"
#include "x_session.h"

class ControlWindow {
 public:
  static constexpr int kSize = 24;

  // Shown at the screen's top right corner, unmanaged, black.
  explicit ControlWindow(const XSession& session);
  xcb_window_t Window() const { return m_window; }
  // The middle of the window, where every paint changes the colour.
  static Rect Spot();

 private:
  xcb_window_t m_window;
};

class ControlPainter {
 public:
  explicit ControlPainter(xcb_window_t window);
  // Fills the window with white on odd k, black on even k.
  void Paint(int k);

 private:
  XSession m_session;
  xcb_window_t m_window;
  xcb_gcontext_t m_gc;
};
