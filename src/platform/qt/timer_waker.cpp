#include "platform/qt/timer_waker.h"

#include <cstdint>
#include <system_error>

#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The steady clock that the production tick clock reads is the monotonic clock.
constexpr clockid_t kClock = CLOCK_MONOTONIC;

itimerspec AbsoluteExpiry(Nanoseconds moment) {
  // A zero expiry would disarm the timer; the earliest moment there is fires at once.
  const auto ns = std::max<Nanoseconds::rep>(moment.count(), 1);
  itimerspec expiry{};
  expiry.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
  expiry.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
  return expiry;
}

}  // namespace

TimerWaker::TimerWaker(TimerQueue& queue)
    : m_queue(queue), m_timerFd(timerfd_create(kClock, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (m_timerFd < 0) {
    throw std::system_error(errno, std::generic_category(), "timerfd_create");
  }
  // The kernel may otherwise defer the wake-up by up to 50 µs to batch it with others; a beat is
  // worth the one wake-up more.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  m_notifier = std::make_unique<QSocketNotifier>(m_timerFd, QSocketNotifier::Read);
  QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Woken(); });
  m_queue.SetScheduleListener(this);
}

TimerWaker::~TimerWaker() {
  m_queue.SetScheduleListener(nullptr);
  m_notifier.reset();
  close(m_timerFd);
}

void TimerWaker::ScheduleChanged() {
  const auto wake = m_queue.NextWake();
  // No timer: an all-zero expiry disarms the timer.
  const itimerspec expiry = wake ? AbsoluteExpiry(*wake - kWakeLead) : itimerspec{};
  timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &expiry, nullptr);
}

void TimerWaker::Woken() {
  std::uint64_t expirations = 0;
  // Emptied, or the descriptor would stay readable and wake the loop again at once.
  if (read(m_timerFd, &expirations, sizeof expirations) < 0) {
    expirations = 0;
  }
  // Woken up to the lead early: the last moments pass awake, so the expiry comes on time.
  if (const auto wake = m_queue.NextWake()) {
    const Nanoseconds until = std::min(*wake, m_queue.Clock().Precise() + kWakeLead);
    while (m_queue.Clock().Precise() < until) {
    }
  }
  m_queue.DeliverDue();
}
