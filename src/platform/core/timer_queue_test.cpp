/*
 * Sets timers on recording windows, moves a virtual clock and compares the messages with the exact
 * ticks expected. The fixture's VirtualTime makes its queue the current one, through which the
 * windows and GetTickCount both reach it, so stamps and due times share one clock that starts at
 * 1000. The phase test instead builds its own queue on a finer clock and calls DeliverDue itself.
 */
#include "platform/core/timer_queue.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/messages.h"
#include "platform/core/tick_count.h"
#include "platform/core/virtual_time.h"

namespace {

struct Message {
  UINT_PTR id;
  TickCount time;
  bool operator==(const Message&) const = default;
};

// A window of the timer queue that keeps the timer messages that reached it, stamped with the
// tick count of their delivery.
class RecordingWindow : public TimerTarget {
 public:
  // Clears only the queue that is current at this moment, so a window must be destroyed while the
  // queue holding its timers is current; otherwise that queue keeps a dangling pointer.
  ~RecordingWindow() { TimerQueue::Current().KillAll(*this); }

  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC callback = nullptr) {
    return TimerQueue::Current().Set(*this, id, elapse, callback);
  }
  BOOL KillTimer(UINT_PTR id) { return TimerQueue::Current().Kill(*this, id); }
  const TimerQueue::Timer* RunningTimer(UINT_PTR id) const {
    return TimerQueue::Current().Find(*this, id);
  }
  const std::vector<Message>& TimerMessages() const { return m_messages; }

  HWND TimerWindow() const override { return nullptr; }
  void TimerMessage(UINT_PTR id) override { m_messages.push_back({id, GetTickCount()}); }

 private:
  std::vector<Message> m_messages;
};

class TimerQueueTest : public ::testing::Test {
 protected:
  // Declared before m_window and so destroyed after it: the window's destructor still finds this
  // queue current.
  VirtualTime m_time{1000};
  RecordingWindow m_window;
};

TEST_F(TimerQueueTest, TimerWithoutCallbackSendsTimerMessagesOnItsPeriod) {
  m_window.SetTimer(7, 250);
  m_time.Advance(1000);
  EXPECT_EQ(m_window.TimerMessages(),
            (std::vector<Message>{{7, 1250}, {7, 1500}, {7, 1750}, {7, 2000}}));
}

TEST_F(TimerQueueTest, SettingARunningIdReplacesItAndRestartsItsPeriod) {
  m_window.SetTimer(1, 500);
  m_time.Advance(300);
  // Set at 1300, the replacement is due at 1700 and 2100. The first timer would have fired at
  // 1500, and the run ends at 2200, before a third expiry.
  m_window.SetTimer(1, 400);
  m_time.Advance(900);
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{1, 1700}, {1, 2100}}));
}

TEST_F(TimerQueueTest, KillStopsOnlyThatTimerAndIgnoresOneNotRunning) {
  m_window.SetTimer(1, 100);
  m_window.SetTimer(2, 100);
  EXPECT_TRUE(m_window.KillTimer(1));
  EXPECT_FALSE(m_window.KillTimer(1));
  EXPECT_FALSE(m_window.KillTimer(3));
  m_time.Advance(100);
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{2, 1100}}));
}

TEST_F(TimerQueueTest, SameIdOnTwoWindowsNamesTwoTimers) {
  RecordingWindow other;
  m_window.SetTimer(1, 100);
  other.SetTimer(1, 150);
  other.KillTimer(1);
  m_time.Advance(100);
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{1, 1100}}));
}

TEST_F(TimerQueueTest, PeriodsAreClampedToWhatThePlatformRuns) {
  struct Case {
    UINT requested;
    UINT runs;
  };
  const Case cases[] = {
      {0, 10},
      {9, 10},
      {10, 10},
      {11, 11},
      {0x7FFFFFFF, 0x7FFFFFFF},
      {0x80000000, 0x7FFFFFFF},
      {0xFFFFFFFFu - 499, 0x7FFFFFFF},  // a period of -500 ms
  };
  for (const Case& c : cases) {
    m_window.SetTimer(1, c.requested);
    ASSERT_NE(m_window.RunningTimer(1), nullptr);
    EXPECT_EQ(m_window.RunningTimer(1)->requested, c.requested);
    EXPECT_EQ(m_window.RunningTimer(1)->period, c.runs) << "requested " << c.requested;
    // The clock stays at 1000 and each round replaces the same id, so the next due time is that of
    // this case alone.
    EXPECT_EQ(m_time.Queue().NextDue(), m_time.Now() + c.runs) << "requested " << c.requested;
  }
}

TEST_F(TimerQueueTest, TimerOfZeroPeriodFiresEveryTenMilliseconds) {
  m_window.SetTimer(1, 0);
  m_time.Advance(30);
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{1, 1010}, {1, 1020}, {1, 1030}}));
}

TEST_F(TimerQueueTest, ExpiriesStayOnTheGridOverTenThousandPeriods) {
  constexpr int kPeriods = 10000;
  m_window.SetTimer(1, 467);
  m_time.Advance(Milliseconds{467} * kPeriods);
  const auto& messages = m_window.TimerMessages();
  ASSERT_EQ(messages.size(), static_cast<size_t>(kPeriods));
  for (int k = 0; k < kPeriods; ++k) {
    // k counts from zero, so the first expiry is at 1467 and the last at 4671000, far below the
    // wrap of the tick count.
    ASSERT_EQ(messages[k].time, 1000u + 467u * (k + 1)) << "expiry " << k;
  }
}

TEST_F(TimerQueueTest, LateExpiryIsDeliveredOnceAndTheGridGoesOn) {
  m_window.SetTimer(1, 100);
  // The clock jumps to 1550, past the grid points 1100 to 1500. These five give one message
  // stamped 1550, and the next expiry is 1600, not 1650.
  m_time.Skip(550);
  m_time.Queue().DeliverDue();
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{1, 1550}}));
  m_time.Advance(150);
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{1, 1550}, {1, 1600}, {1, 1700}}));
}

TEST_F(TimerQueueTest, TimersDueTogetherFireInTheOrderTheyWereStarted) {
  m_window.SetTimer(2, 200);
  m_window.SetTimer(1, 100);
  m_time.Advance(200);
  // At 1200 both are due, and timer 2 goes first because it was started first, whatever its id.
  // Timer 1 keeps its place in that order through its earlier expiry.
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{1, 1100}, {2, 1200}, {1, 1200}}));
}

// TIMERPROC is a plain function pointer and carries no state, so the callbacks work through these
// globals; each test that uses them clears the list first.
std::vector<Message> g_callbacks;
RecordingWindow* g_pCallbackWindow = nullptr;

void RecordCallback(HWND /*hWnd*/, UINT /*message*/, UINT_PTR idEvent, TickCount time) {
  g_callbacks.push_back({idEvent, time});
}

void KillOwnTimer(HWND hWnd, UINT message, UINT_PTR idEvent, TickCount time) {
  RecordCallback(hWnd, message, idEvent, time);
  // Erases the timer from the list while DeliverDue is still delivering it, which works because
  // the queue fires from a copy and searches the list again afterwards.
  g_pCallbackWindow->KillTimer(idEvent);
}

TEST_F(TimerQueueTest, TimerWithCallbackCallsItInsteadOfTheWindow) {
  g_callbacks.clear();
  m_window.SetTimer(2, 1000, RecordCallback);
  m_time.Advance(2000);
  EXPECT_EQ(g_callbacks, (std::vector<Message>{{2, 2000}, {2, 3000}}));
  EXPECT_TRUE(m_window.TimerMessages().empty());
}

TEST_F(TimerQueueTest, HandlerMayKillItsOwnTimerWhileItIsDelivered) {
  g_callbacks.clear();
  g_pCallbackWindow = &m_window;
  m_window.SetTimer(1, 100, KillOwnTimer);
  m_window.SetTimer(2, 100);
  m_time.Advance(300);
  EXPECT_EQ(g_callbacks, (std::vector<Message>{{1, 1100}}));
  EXPECT_EQ(m_window.TimerMessages(), (std::vector<Message>{{2, 1100}, {2, 1200}, {2, 1300}}));
}

TEST_F(TimerQueueTest, DestroyedWindowLeavesNoTimerBehind) {
  auto doomed = std::make_unique<RecordingWindow>();
  doomed->SetTimer(1, 100);
  doomed.reset();
  // The queue had just this one timer, so no due time at all shows that the destructor removed it.
  EXPECT_EQ(m_time.Queue().NextDue(), std::nullopt);
}

TEST_F(TimerQueueTest, TickCountIsTheVirtualClockModulo2To32) {
  // Takes over from the fixture's queue until the end of the test. Two ticks past 2^32 - 1 is 2^32
  // + 1, whose low 32 bits are 1.
  VirtualTime nearWrap{0xFFFFFFFFull};
  EXPECT_EQ(GetTickCount(), 0xFFFFFFFFu);
  nearWrap.Advance(2);
  EXPECT_EQ(GetTickCount(), 1u);
}

// A clock finer than a millisecond, as the production clock is.
class FineClock final : public TickClock {
 public:
  Milliseconds Now() const override { return WholeMilliseconds(m_now); }
  Nanoseconds Precise() const override { return m_now; }
  // Tests move the clock by writing this directly.
  Nanoseconds m_now{};
};

TEST(TimerQueuePhase, EachExpiryIsDueAsFarIntoItsTickAsTheTimerWasSet) {
  using namespace std::chrono_literals;
  FineClock clock;
  TimerQueue queue(clock);
  RecordingWindow window;
  clock.m_now = 1000ms + 300us;
  queue.Set(window, 1, 500, nullptr);
  clock.m_now = 1200ms + 900us;
  queue.Set(window, 2, 400, nullptr);
  // Timer 1 is due in tick 1500, 0.3 ms into it; timer 2 in tick 1600, 0.9 ms into it.
  EXPECT_EQ(queue.NextDue(), Milliseconds{1500});
  EXPECT_EQ(queue.NextWake(), Nanoseconds(1500ms + 300us));
  clock.m_now = 1500ms + 300us;
  queue.DeliverDue();
  // Timer 1 has moved on to 2000, which leaves timer 2 the earliest.
  EXPECT_EQ(queue.NextWake(), Nanoseconds(1600ms + 900us));
  clock.m_now = 1600ms + 900us;
  queue.DeliverDue();
  // The grid stays in whole ticks: timer 1 goes on at 2000, still 0.3 ms in.
  EXPECT_EQ(queue.NextDue(), Milliseconds{2000});
  // Timer 2 has also moved to tick 2000, from 1600 by its period of 400, so the smaller phase of
  // timer 1 decides the wake time.
  EXPECT_EQ(queue.NextWake(), Nanoseconds(2000ms + 300us));
  // Needed here because the window's destructor clears the current queue, and this local one was
  // never made current.
  queue.KillAll(window);
  EXPECT_EQ(queue.NextWake(), std::nullopt);
}

}  // namespace
