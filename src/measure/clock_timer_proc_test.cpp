/*
 * Checks the clock from tap to refresh on virtual time. A tap starts the clock timer, whose
 * expiries run ClockTimerProc, and that finds the window under test through g_pMeasurementWindow.
 * The tests then read the seconds in the readout and count the refreshes.
 */
#include "measure/clock_timer_proc.h"

#include <gtest/gtest.h>

#include "measure/tap_measurer.h"
#include "measure/testing/recording_window.h"
#include "platform/core/tick_count.h"
#include "platform/core/virtual_time.h"

namespace {

// A main window in miniature: it owns the readout and the measurer and counts its refreshes.
class MeasuringWindow : public RecordingWindow, public CMeasurementWindow {
 public:
  CTapMeasurer& Measurer() override { return m_measurer; }
  void RefreshReadout() override { ++m_refreshes; }

  // Declared before m_measurer, whose initialiser uses it.
  TempoReadout m_readout;
  CTapMeasurer m_measurer{*this, m_readout};
  int m_refreshes = 0;
};

class ClockTimerProcTest : public ::testing::Test {
 protected:
  void SetUp() override { g_pMeasurementWindow = &m_window; }
  // Runs before the fixture's members are destroyed, so the global pointer never outlasts the
  // window.
  void TearDown() override { g_pMeasurementWindow = nullptr; }

  VirtualTime m_time{5000};
  MeasuringWindow m_window;
};

TEST_F(ClockTimerProcTest, EachSecondRecomputesTheTimeAndRefreshesTheWindow) {
  m_window.m_measurer.Tap(GetTickCount());
  m_time.Advance(999);
  EXPECT_EQ(m_window.m_refreshes, 0);
  m_time.Advance(1);
  EXPECT_EQ(m_window.m_readout.nTime, 1);
  EXPECT_EQ(m_window.m_refreshes, 1);
  m_time.Advance(2000);
  EXPECT_EQ(m_window.m_readout.nTime, 3);
  EXPECT_EQ(m_window.m_refreshes, 3);
  // The clock has its own callback; none of its expiries reaches the window's timer messages.
  EXPECT_TRUE(m_window.TimerMessages().empty());
}

TEST_F(ClockTimerProcTest, LateExpiryShowsTheTrueTimeAtOnce) {
  m_window.m_measurer.Tap(GetTickCount());
  m_time.Skip(3001);
  m_time.Queue().DeliverDue();
  // One late expiry is enough: the time comes from the ticks elapsed, 3001 ms giving 3, not from
  // counting expiries.
  EXPECT_EQ(m_window.m_readout.nTime, 3);
  EXPECT_EQ(m_window.m_refreshes, 1);
}

TEST_F(ClockTimerProcTest, NoExpiryAfterReset) {
  m_window.m_measurer.Tap(GetTickCount());
  m_time.Advance(1500);
  m_window.m_measurer.Reset();
  m_time.Advance(5000);
  // The single refresh came at 1000 ms, before the Reset at 1500.
  EXPECT_EQ(m_window.m_refreshes, 1);
  EXPECT_EQ(m_window.m_readout.nTime, 0);
}

}  // namespace
