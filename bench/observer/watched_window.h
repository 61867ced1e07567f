#pragma once
// A window the observer watches: every damage event on it is logged the moment it is read, and
// each one that touches the spots asks at once for their pixels, whose reply is read later, when
// it has come, so that no round trip ever holds up the reading of the next event.
//
// Lines: "damage LABEL SEEN_NS SERVER_MS X Y WIDTH HEIGHT" and, when the spots' pixels changed,
// "image LABEL SEEN_NS SERVER_MS LIT CHANGED READ_NS": the damage event the image was asked for,
// the spots that differ from their first picture and those that differ from the previous image
// (indices joined by commas, "-" for none), and when the image came.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <xcb/damage.h>

#include "spots.h"
#include "x_session.h"

class WatchedWindow {
 public:
  WatchedWindow(std::string label, xcb_window_t window, std::vector<Rect> spots);

  // Takes the spots' first picture (a blocking read, before any measuring) and starts watching.
  void Start(const XSession& session);
  void OnDamage(xcb_connection_t* connection, const xcb_damage_notify_event_t& event,
                std::int64_t seenNs);
  // Handles every image reply that has already come.
  void ReadReplies(xcb_connection_t* connection);

  const std::string& Label() const { return m_label; }
  xcb_window_t Window() const { return m_window; }
  xcb_damage_damage_t Damage() const { return m_damage; }

 private:
  struct Request {
    unsigned int sequence;
    std::int64_t seenNs;
    std::uint32_t serverMs;
  };

  xcb_get_image_cookie_t AskImage(xcb_connection_t* connection) const;
  Image ToImage(xcb_get_image_reply_t* reply) const;
  void Compare(const Image& image, const Request& request, std::int64_t readNs);

  std::string m_label;
  xcb_window_t m_window;
  std::vector<Rect> m_spots;
  Rect m_box;
  xcb_damage_damage_t m_damage = 0;
  Image m_reference;
  Image m_previous;
  std::deque<Request> m_pending;
};

// "2,3" of the indices whose flag is set, "-" for none.
std::string JoinIndices(const std::vector<bool>& flags);
