/*
 * Opens the X connection and answers the questions of the set-up with requests that wait for their
 * replies. The constructor picks the screen whose root window FindWindow searches, polling its
 * children with Viewable and Title. A window can vanish between being listed and being asked
 * about, so a missing reply there means not viewable or an empty title. KeyCode and the two
 * extension checks throw instead, as they have no result to give.
 */
#include "x_session.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

#include <xcb/damage.h>
#include <xcb/xtest.h>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb allocates replies with malloc, so they need free rather than delete; a null reply gives an
// empty pointer that callers can test.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 lets the server create an unknown atom, so NONE comes back only when the request fails.
  const auto reply = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

constexpr auto kFindPoll = std::chrono::milliseconds(50);

}  // namespace

XSession::XSession() {
  int screenNumber = 0;
  m_connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(m_connection)) {
    // A failed connection must still be released, and the destructor does not run when the
    // constructor throws.
    xcb_disconnect(m_connection);
    throw std::runtime_error("cannot connect to the X display");
  }
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
  for (int i = 0; i < screenNumber; ++i) {
    xcb_screen_next(&screens);
  }
  m_screen = screens.data;
}

XSession::~XSession() {
  xcb_disconnect(m_connection);
}

std::optional<xcb_window_t> XSession::FindWindow(const std::string& title, double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The deadline is tested after a search, so even 0 seconds gives one look.
  do {
    const auto tree = Owned(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_screen->root), nullptr));
    const xcb_window_t* children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
      if (Viewable(children[i]) && Title(children[i]) == title) {
        return children[i];
      }
    }
    std::this_thread::sleep_for(kFindPoll);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

std::string XSession::Title(xcb_window_t window) const {
  static const xcb_atom_t netName = Atom(m_connection, "_NET_WM_NAME");
  for (const xcb_atom_t name : {netName, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
    const auto reply = Owned(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    // A missing or empty _NET_WM_NAME falls through to the older WM_NAME.
    if (reply && xcb_get_property_value_length(reply.get()) > 0) {
      return {static_cast<const char*>(xcb_get_property_value(reply.get())),
              static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }
  }
  return {};
}

bool XSession::Viewable(xcb_window_t window) const {
  const auto reply = Owned(xcb_get_window_attributes_reply(
      m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_keycode_t XSession::KeyCode(xcb_keysym_t keysym) const {
  const xcb_setup_t* setup = xcb_get_setup(m_connection);
  const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  const auto reply = Owned(xcb_get_keyboard_mapping_reply(
      m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr));
  if (!reply) {
    throw std::runtime_error("no keyboard mapping");
  }
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
  for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(reply.get()); ++i) {
    if (keysyms[i] == keysym) {
      // The list holds keysyms_per_keycode entries for each code in turn: with a lowest code of 8
      // and 7 entries each, index 15 gives 8 + 15 / 7 = 10. A match in a shifted column gives the
      // same code, without the modifier.
      return static_cast<xcb_keycode_t>(setup->min_keycode + i / reply->keysyms_per_keycode);
    }
  }
  throw std::runtime_error("no key code for a key the observer presses");
}

std::uint8_t XSession::StartDamage() const {
  // xcb caches this answer and owns it, so it must not be freed here.
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
  if (!damage || !damage->present) {
    throw std::runtime_error("the X server has no DAMAGE extension");
  }
  std::free(xcb_damage_query_version_reply(m_connection,
                                           xcb_damage_query_version(m_connection, 1, 1), nullptr));
  return damage->first_event;
}

void XSession::StartXTest() const {
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
  if (!xtest || !xtest->present) {
    throw std::runtime_error("the X server has no XTEST extension");
  }
}

void XSession::Sync() const {
  // The focus itself is not used: the server handles a connection's requests in order, so this
  // reply proves the earlier ones are done.
  std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

std::optional<xcb_window_t> ParseWindowId(const std::string& text) {
  char* end = nullptr;
  // Base 0 takes "0x10" as 16, but also a leading zero as octal, so "010" is 8.
  const unsigned long id = std::strtoul(text.c_str(), &end, 0);
  // The number must use up the whole text: "3 tabs" stops at the space and gives nullopt. Zero is
  // refused because it names no window.
  if (text.empty() || *end != '\0' || id == 0) {
    return std::nullopt;
  }
  return static_cast<xcb_window_t>(id);
}
