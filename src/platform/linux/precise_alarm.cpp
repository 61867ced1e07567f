#include "platform/linux/precise_alarm.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace {

// The steady clock that the production tick clock reads is the monotonic clock.
constexpr clockid_t kClock = CLOCK_MONOTONIC;

itimerspec AbsoluteExpiry(std::chrono::nanoseconds moment) {
  // A zero expiry would disarm the timer; the earliest moment there is fires at once.
  const auto ns = std::max<std::chrono::nanoseconds::rep>(moment.count(), 1);
  itimerspec expiry{};
  expiry.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
  expiry.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  return expiry;
}

std::chrono::nanoseconds MonotonicNow() {
  timespec now{};
  clock_gettime(kClock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

PreciseAlarm::PreciseAlarm() : m_timerFd(timerfd_create(kClock, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (m_timerFd < 0) {
    throw std::system_error(errno, std::generic_category(), "timerfd_create");
  }
  // The kernel may otherwise defer the wake-up by up to 50 µs to batch it with others; a beat is
  // worth the one wake-up more.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

PreciseAlarm::~PreciseAlarm() {
  close(m_timerFd);
}

void PreciseAlarm::Set(std::optional<std::chrono::nanoseconds> moment) {
  m_moment = moment;
  // No moment: an all-zero expiry disarms the timer.
  const itimerspec expiry = moment ? AbsoluteExpiry(*moment - kWakeLead) : itimerspec{};
  timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &expiry, nullptr);
}

void PreciseAlarm::Ring() {
  std::uint64_t expirations = 0;
  // Emptied, or the descriptor would stay readable and wake the loop again at once.
  if (read(m_timerFd, &expirations, sizeof expirations) < 0) {
    expirations = 0;
  }
  // Woken up to the lead early: the last moments pass awake, so the expiry comes on time.
  if (m_moment) {
    const std::chrono::nanoseconds until = std::min(*m_moment, MonotonicNow() + kWakeLead);
    while (MonotonicNow() < until) {
    }
  }
}
