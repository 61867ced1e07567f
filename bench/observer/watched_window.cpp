/*
 * Logs the damage on a window and works out from image replies which spots changed. Start takes
 * the first picture, which stays the reference for lit spots, while the previous picture moves on
 * with each image compared. OnDamage sends an image request without waiting and queues its
 * sequence number with the event's times. ReadReplies later takes the answers from the front of
 * that queue and hands them to Compare, so Start has to come first.
 */
#include "watched_window.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <xcb/xcbext.h>

#include "event_log.h"

namespace {

constexpr std::uint32_t kAllPlanes = ~0u;

}  // namespace

// The box is computed from m_spots, not from the moved-from parameter, which relies on m_spots
// being declared before m_box.
WatchedWindow::WatchedWindow(std::string label, xcb_window_t window, std::vector<Rect> spots)
    : m_label(std::move(label)),
      m_window(window),
      m_spots(std::move(spots)),
      m_box(BoundingBox(m_spots)) {}

void WatchedWindow::Start(const XSession& session) {
  xcb_connection_t* connection = session.Connection();
  m_damage = xcb_generate_id(connection);
  // One event for every rectangle drawn, each with its own time: no damage is merged into an
  // earlier one, and no subtract request has to follow each event to re-arm the next.
  xcb_damage_create(connection, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  if (m_spots.empty()) {
    return;
  }
  // Damage is already being reported by now, so a change made after this picture still raises an
  // event.
  xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, AskImage(connection), nullptr);
  if (!reply) {
    throw std::runtime_error("cannot read the spots of window " + m_label);
  }
  m_reference = ToImage(reply);
  m_previous = m_reference;
  std::free(reply);
}

void WatchedWindow::OnDamage(xcb_connection_t* connection, const xcb_damage_notify_event_t& event,
                             std::int64_t seenNs) {
  const Rect area{event.area.x, event.area.y, event.area.width, event.area.height};
  LogLine("damage " + m_label + " " + std::to_string(seenNs) + " " +
          std::to_string(event.timestamp) + " " + std::to_string(area.x) + " " +
          std::to_string(area.y) + " " + std::to_string(area.width) + " " +
          std::to_string(area.height));
  // The box is tested, not each spot: damage in a gap between spots also asks for an image, and
  // Compare then logs nothing if no spot changed.
  if (!m_spots.empty() && Intersects(area, m_box)) {
    m_pending.push_back({AskImage(connection).sequence, seenNs, event.timestamp});
    // Without the flush the request could wait in xcb's output buffer and the picture would be
    // taken later.
    xcb_flush(connection);
  }
}

void WatchedWindow::ReadReplies(xcb_connection_t* connection) {
  while (!m_pending.empty()) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // Zero means this reply has not come yet; replies arrive in request order, so those queued
    // behind it need not be tried.
    if (!xcb_poll_for_reply(connection, m_pending.front().sequence, &reply, &error)) {
      return;
    }
    // Taken before the comparison, so that its work does not count in the logged time.
    const std::int64_t readNs = MonotonicNs();
    const Request request = m_pending.front();
    m_pending.pop_front();
    if (reply) {
      Compare(ToImage(static_cast<xcb_get_image_reply_t*>(reply)), request, readNs);
    } else {
      LogLine("error " + m_label + " " + std::to_string(readNs) + " image");
    }
    std::free(reply);
    std::free(error);
  }
}

xcb_get_image_cookie_t WatchedWindow::AskImage(xcb_connection_t* connection) const {
  return xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window,
                       static_cast<std::int16_t>(m_box.x), static_cast<std::int16_t>(m_box.y),
                       static_cast<std::uint16_t>(m_box.width),
                       static_cast<std::uint16_t>(m_box.height), kAllPlanes);
}

Image WatchedWindow::ToImage(xcb_get_image_reply_t* reply) const {
  Image image{m_box,
              std::vector<std::uint32_t>(static_cast<std::size_t>(m_box.width) * m_box.height)};
  const auto bytes = static_cast<std::size_t>(xcb_get_image_data_length(reply));
  // Four bytes are expected for each pixel, so a 10 × 2 box must bring 80; another size would not
  // fit the copy below.
  if (bytes != image.pixels.size() * sizeof(std::uint32_t)) {
    throw std::runtime_error("the observer reads 32-bit pixels only");
  }
  std::memcpy(image.pixels.data(), xcb_get_image_data(reply), bytes);
  return image;
}

void WatchedWindow::Compare(const Image& image, const Request& request, std::int64_t readNs) {
  std::vector<bool> lit;
  std::vector<bool> changed;
  for (const Rect& spot : m_spots) {
    lit.push_back(SpotDiffers(image, m_reference, spot));
    changed.push_back(SpotDiffers(image, m_previous, spot));
  }
  // Replaced only after both comparisons, or each spot would seem unchanged.
  m_previous = image;
  const std::string changedText = JoinIndices(changed);
  if (changedText == "-") {
    return;
  }
  LogLine("image " + m_label + " " + std::to_string(request.seenNs) + " " +
          std::to_string(request.serverMs) + " " + JoinIndices(lit) + " " + changedText + " " +
          std::to_string(readNs));
}

std::string JoinIndices(const std::vector<bool>& flags) {
  std::string text;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) {
      text += (text.empty() ? "" : ",") + std::to_string(i);
    }
  }
  return text.empty() ? "-" : text;
}
