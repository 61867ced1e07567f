#pragma once
// One connection to the X server, with the few blocking requests the observer makes while it
// sets up (never while it measures): finding windows, key codes, the extensions.

#include <cstdint>
#include <optional>
#include <string>

#include <xcb/xcb.h>

class XSession {
 public:
  XSession();  // to $DISPLAY; throws std::runtime_error when that fails
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  xcb_connection_t* Connection() const { return m_connection; }
  xcb_screen_t* Screen() const { return m_screen; }

  // A viewable top-level window whose title is title, waited for up to seconds.
  std::optional<xcb_window_t> FindWindow(const std::string& title, double seconds) const;
  xcb_keycode_t KeyCode(xcb_keysym_t keysym) const;
  // The first event number of the DAMAGE extension, once its version is agreed.
  std::uint8_t StartDamage() const;
  void StartXTest() const;
  // Waits until the server has handled every request sent so far.
  void Sync() const;

 private:
  std::string Title(xcb_window_t window) const;
  bool Viewable(xcb_window_t window) const;

  xcb_connection_t* m_connection = nullptr;
  xcb_screen_t* m_screen = nullptr;
};

// A window given as a number ("0x..." or decimal) or by its title.
std::optional<xcb_window_t> ParseWindowId(const std::string& text);
