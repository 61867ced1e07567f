/*
 * Creates a small window on the observer's connection and repaints it from the painter's own,
 * alternating two colours so that every paint is a visible change.
 */
#include "control_window.h"

#include <string>

#include "event_log.h"

ControlWindow::ControlWindow(const XSession& session) {
  xcb_connection_t* connection = session.Connection();
  xcb_screen_t* screen = session.Screen();
  m_window = xcb_generate_id(connection);
  // X reads these values in the order of the mask's bits: background pixel first, then
  // override-redirect.
  const std::uint32_t values[] = {screen->black_pixel, 1};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root,
                    static_cast<std::int16_t>(screen->width_in_pixels - kSize), 0, kSize, kSize, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  xcb_map_window(connection, m_window);
  // The painter uses this window over another connection, and the server keeps no order between
  // connections, so the creation has to be through first.
  session.Sync();
}

Rect ControlWindow::Spot() {
  return {kSize / 3, kSize / 3, kSize / 3, kSize / 3};
}

ControlPainter::ControlPainter(xcb_window_t window) : m_window(window) {
  m_gc = xcb_generate_id(m_session.Connection());
  xcb_create_gc(m_session.Connection(), m_gc, m_window, 0, nullptr);
}

// Counting has to start at 1: the window begins black, so a first paint with an even k would
// change nothing.
void ControlPainter::Paint(int k) {
  xcb_connection_t* connection = m_session.Connection();
  const bool white = k % 2 == 1;
  const std::uint32_t colour =
      white ? m_session.Screen()->white_pixel : m_session.Screen()->black_pixel;
  xcb_change_gc(connection, m_gc, XCB_GC_FOREGROUND, &colour);
  const xcb_rectangle_t all{0, 0, ControlWindow::kSize, ControlWindow::kSize};
  xcb_poly_fill_rectangle(connection, m_window, m_gc, 1, &all);
  // Stamped before it goes, as a key is.
  const std::int64_t sentNs = MonotonicNs();
  xcb_flush(connection);
  LogLine("paint control " + std::to_string(sentNs) + (white ? " white" : " black"));
}
