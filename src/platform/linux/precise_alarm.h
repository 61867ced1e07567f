#pragma once
// An alarm of the monotonic clock for an event loop on Linux: one absolute timerfd that the loop
// watches as a file descriptor. A Qt timer counts whole milliseconds from the moment it is
// started, which lands each expiry up to a millisecond late and lets the lateness wander from beat
// to beat; the coarse default adds a 5 % slack on top. The system itself takes a few hundred
// microseconds to wake a sleeping thread, so the alarm rings that much early and Ring waits out
// the rest awake.

#include <chrono>
#include <optional>

class PreciseAlarm {
 public:
  PreciseAlarm();
  ~PreciseAlarm();
  PreciseAlarm(const PreciseAlarm&) = delete;
  PreciseAlarm& operator=(const PreciseAlarm&) = delete;

  // What the event loop watches: readable once the alarm rings.
  int FileDescriptor() const { return m_timerFd; }
  // Sets the alarm for that moment of the monotonic clock, or disarms it.
  void Set(std::optional<std::chrono::nanoseconds> moment);
  // Called when the descriptor is readable: empties it and waits, awake, until the moment.
  void Ring();

  static constexpr std::chrono::nanoseconds kWakeLead = std::chrono::microseconds(400);

 private:
  int m_timerFd;
  std::optional<std::chrono::nanoseconds> m_moment;
};
