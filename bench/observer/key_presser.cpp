#include "key_presser.h"

#include <xcb/xtest.h>

#include "event_log.h"

namespace {

constexpr xcb_keysym_t kReturnKeysym = 0xff0d;
constexpr xcb_keysym_t kShiftKeysym = 0xffe1;

}  // namespace

KeyPresser::KeyPresser(std::string label)
    : m_label(std::move(label)),
      m_return(m_session.KeyCode(kReturnKeysym)),
      m_shift(m_session.KeyCode(kShiftKeysym)) {
  m_session.StartXTest();
}

void KeyPresser::WarmUp() {
  Tap(m_shift);
  m_session.Sync();
}

void KeyPresser::PressReturn() {
  // Stamped before it goes: once sent, a display server of higher priority can act on it before
  // this thread runs again.
  const std::int64_t sentNs = MonotonicNs();
  Tap(m_return);
  LogLine("key " + m_label + " " + std::to_string(sentNs));
}

void KeyPresser::Tap(xcb_keycode_t key) {
  xcb_connection_t* connection = m_session.Connection();
  xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(connection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(connection);
}
