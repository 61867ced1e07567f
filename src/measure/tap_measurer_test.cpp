/*
 * Drives the measurer with chosen ticks, so no test waits for real time. StartAt makes the press
 * that opens a measurement and ExpectMeasuredPress one that counts; they compare the readout, the
 * calls the window recorded and the running clock. Both drain the recorded calls, so a comparison
 * sees only what came since the last drain. Tests that loop over cases share one fixture, so they
 * call Reset before each case, and drain its calls too when StartAt follows.
 */
#include "measure/tap_measurer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/clock_timer_proc.h"
#include "measure/testing/recording_window.h"
#include "platform/core/virtual_time.h"
#include "res/window_ids.h"

namespace {

using Calls = std::vector<std::string>;

// One press and everything it must leave behind. meter is the position the press sends, or
// nothing when it must not touch the meter.
struct Press {
  TickCount tick;
  std::int32_t beats;
  std::int32_t lastData;
  std::int32_t tempo;
  std::int32_t interval;
  // The sum of the truncated intervals so far divided by beats, itself truncated; it is not
  // computed from the elapsed time.
  std::int32_t average;
  std::optional<std::int32_t> meter;
};

class TapMeasurerTest : public ::testing::Test {
 protected:
  // The press that starts a measurement: it records the tick, starts the clock and changes
  // nothing shown.
  void StartAt(TickCount tick) {
    const TempoReadout before = m_readout;
    EXPECT_FALSE(m_measurer.Tap(tick));
    EXPECT_EQ(m_readout, before);
    // The comparison covers the whole list, so calls left over from an earlier Reset would fail
    // it; drain them before calling StartAt.
    EXPECT_EQ(m_window.TakeCalls(), Calls{"SetTimer(2, 1000)"});
    ExpectClockRunning();
  }

  void ExpectMeasuredPress(const Press& press) {
    SCOPED_TRACE("press at tick " + std::to_string(press.tick));
    // Only the clock tick and Reset write nTime, so a press must leave it as it was.
    const std::int32_t timeBefore = m_readout.nTime;
    EXPECT_TRUE(m_measurer.Tap(press.tick));
    // The values follow the field order of TempoReadout, which differs from that of Press.
    const TempoReadout expected{press.interval, press.lastData, press.beats,
                                press.average,  press.tempo,    timeBefore};
    EXPECT_EQ(m_readout, expected);
    Calls meterCalls;
    if (press.meter) {
      meterCalls.push_back("SetPos(1012, " + std::to_string(*press.meter) + ")");
    }
    // With no expected meter position the list is empty, so any window call made by the press
    // fails here.
    EXPECT_EQ(m_window.TakeCalls(), meterCalls);
    ExpectClockRunning();
  }

  void ExpectPresses(const std::vector<Press>& presses) {
    for (const Press& press : presses) {
      ExpectMeasuredPress(press);
    }
  }

  void ExpectClockRunning() const {
    const TimerQueue::Timer* clock = m_window.RunningTimer(ID_TIMER_CLOCK);
    // The assertion leaves this helper before a null timer is dereferenced, but it does not stop
    // the calling test.
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->period, 1000u);
    EXPECT_EQ(clock->callback, &ClockTimerProc);
  }

  VirtualTime m_time;
  RecordingWindow m_window;
  TempoReadout m_readout;
  // The measurer keeps references to the window and the readout, so it is declared after both and
  // destroyed before them.
  CTapMeasurer m_measurer{m_window, m_readout};
};

struct SteadyTapping {
  const char* name;
  TickCount firstTick;
  TickCount period;
  std::int32_t tempo;
  std::int32_t interval;
  // Entry 0 belongs to the second measured press, because the first sends no position.
  std::int32_t meterFromTwoToTen[9];
};

// At 120 BPM the second measured press leaves one sample among ten slots: the mean is 120 / 10 =
// 12 and the meter 100 - |12 - 120| = -8. The tenth press makes nine samples, mean 108, meter 88.
// The eleventh fills slot 0, the last empty one, and the meter reaches 100.
TEST_F(TapMeasurerTest, SteadyTappingFillsTheMeterAsTheHistoryFills) {
  const SteadyTapping cases[] = {
      {"every 500 ms", 1000, 500, 120, 500, {-8, 4, 16, 28, 40, 52, 64, 76, 88}},
      {"every 600 ms", 0, 600, 100, 600, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {"every 250 ms", 0, 250, 240, 250, {-116, -92, -68, -44, -20, 4, 28, 52, 76}},
  };
  for (const SteadyTapping& c : cases) {
    SCOPED_TRACE(c.name);
    m_measurer.Reset();
    m_window.TakeCalls();
    StartAt(c.firstTick);
    // Thirteen presses go past the full ring, so the last two overwrite old samples and must keep
    // the meter at 100.
    for (std::int32_t beats = 1; beats <= 13; ++beats) {
      const TickCount sinceFirst = beats * c.period;
      std::optional<std::int32_t> meter;
      if (beats >= 2) {
        meter = beats <= 10 ? c.meterFromTwoToTen[beats - 2] : 100;
      }
      ExpectMeasuredPress({c.firstTick + sinceFirst, beats,
                           static_cast<std::int32_t>(sinceFirst / 1000), c.tempo, c.interval,
                           c.interval, meter});
    }
  }
}

// The second press shows each truncation: 2 beats in 1010 ms are 118.8, so 118 BPM; 60000 / 118
// gives 508 ms; the average is (480 + 508) / 2 = 494. The sample mean is 118 / 10 = 11, and the
// meter 100 - 107 = -7.
TEST_F(TapMeasurerTest, IrregularPressesGiveTheMeanTempoOfTheWholeMeasurement) {
  StartAt(0);
  ExpectPresses({
      {480, 1, 0, 125, 480, 480, std::nullopt},
      {1010, 2, 1, 118, 508, 494, -7},
      {1500, 3, 1, 120, 500, 496, 3},
      {2040, 4, 2, 117, 512, 500, 18},
      {2490, 5, 2, 120, 500, 500, 27},
      {3020, 6, 3, 119, 504, 500, 40},
  });
}

// One beat in 0 ms is an infinite quotient, which converts to tempo 0. That interval of 0 still
// counts in the average: the next press gives (0 + 250) / 2 = 125.
TEST_F(TapMeasurerTest, SecondPressInTheSameTickGivesTempoZeroAndTheMeasurementGoesOn) {
  StartAt(3000);
  ExpectPresses({
      {3000, 1, 0, 0, 0, 0, std::nullopt},
      {3500, 2, 0, 240, 250, 125, -116},
      {4000, 3, 1, 180, 333, 194, -38},
  });
}

// Integer arithmetic would give 21 × 60000 / 10000 = 126. The double quotient 21 / 10000, once
// rounded and scaled, falls just short of 126 and truncates to 125.
TEST_F(TapMeasurerTest, TempoComesFromTheDoubleQuotientNotFromIntegers) {
  struct Case {
    std::int32_t measuredPresses;
    TickCount span;
    std::int32_t tempo;
    std::int32_t interval;
  };
  const Case cases[] = {
      {61, 60000, 60, 1000},
      {59, 60000, 58, 1034},
      {21, 10000, 125, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.measuredPresses) + " presses in " + std::to_string(c.span));
    m_measurer.Reset();
    m_measurer.Tap(0);
    for (std::int32_t press = 1; press <= c.measuredPresses; ++press) {
      // Multiplying before dividing puts the last press exactly on span. Dividing first would give
      // 60000 / 61 = 983 and end at 59963.
      m_measurer.Tap(c.span * press / c.measuredPresses);
    }
    EXPECT_EQ(m_readout.nBeats, c.measuredPresses);
    EXPECT_EQ(m_readout.nTempo, c.tempo);
    EXPECT_EQ(m_readout.nInterval, c.interval);
  }
}

TEST_F(TapMeasurerTest, TwoPressesAtTheEdgesOfTheTickRange) {
  struct Case {
    const char* name;
    TickCount first;
    TickCount second;
    std::int32_t lastData;
    std::int32_t tempo;
    std::int32_t interval;
  };
  // The last case reads 2^31 ms as a negative span, so the seconds are -2147483, while the tempo
  // is a tiny negative fraction that truncates to 0.
  const Case cases[] = {
      {"1 ms apart", 100, 101, 0, 60000, 1},
      {"7 ms apart", 100, 107, 0, 8571, 7},
      {"7000 ms apart", 100, 7100, 7, 8, 7500},
      {"across the tick wrap", 0xFFFFFFFFu - 295, 204, 0, 120, 500},
      {"2^31 ms apart", 10, 10 + 0x80000000u, -2147483, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_measurer.Reset();
    m_window.TakeCalls();
    StartAt(c.first);
    ExpectMeasuredPress({c.second, 1, c.lastData, c.tempo, c.interval, c.interval, std::nullopt});
  }
}

TEST_F(TapMeasurerTest, BeatCountWrapsInsteadOfOverflowing) {
  // The window can read a typed beat count back into the readout before a measurement.
  m_readout.nBeats = 2147483647;
  // The average is recomputed only for a positive count, so after the wrap this marker value must
  // survive.
  m_readout.nAverageInterval = 77;
  StartAt(0);
  // count -2^31 over 500 ms is -2^32 × 60 BPM, whose low 32 bits are 0.
  ExpectMeasuredPress({500, -2147483647 - 1, 0, 0, 0, 77, 100});
}

TEST_F(TapMeasurerTest, ClockShowsWholeSecondsSinceTheFirstPress) {
  struct Case {
    TickCount start;
    TickCount expiry;
    std::int32_t time;
  };
  // Seconds truncate, so 999 ms still show 0. The start just below the tick wrap gives 296 + 704 =
  // 1000 ms, and a span of 2^31 ms turns negative.
  const Case cases[] = {
      {5000, 5999, 0},
      {5000, 6000, 1},
      {5000, 6999, 1},
      {5000, 7000, 2},
      {0, 1999, 1},
      {0, 3001, 3},
      {0xFFFFFFFFu - 295, 704, 1},
      {0, 2147483647, 2147483},
      {0, 0x80000000u, -2147483},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.start) + ", expiry " + std::to_string(c.expiry));
    m_measurer.Reset();
    m_measurer.Tap(c.start);
    // The starting press leaves the time at the 0 that Reset wrote; the first clock tick is what
    // changes it.
    EXPECT_EQ(m_readout.nTime, 0);
    m_measurer.OnClockTick(c.expiry);
    EXPECT_EQ(m_readout.nTime, c.time);
  }
}

TEST_F(TapMeasurerTest, ResetInTheMiddleClearsEverythingAndTheNextPressStartsAfresh) {
  StartAt(1000);
  ExpectPresses({{1500, 1, 0, 120, 500, 500, std::nullopt}, {2000, 2, 1, 120, 500, 500, -8}});
  // Makes the shown time 1, so that Reset has a nonzero value to clear in this field too.
  m_measurer.OnClockTick(2000);
  ASSERT_TRUE(m_measurer.IsMeasuring());

  m_measurer.Reset();
  EXPECT_FALSE(m_measurer.IsMeasuring());
  EXPECT_EQ(m_readout, TempoReadout{});
  EXPECT_EQ(m_window.TakeCalls(), (Calls{"KillTimer(2)", "SetPos(1012, 0)"}));
  EXPECT_EQ(m_window.RunningTimer(ID_TIMER_CLOCK), nullptr);

  // The history was emptied too: the second measured press starts the meter from scratch.
  StartAt(9000);
  ExpectPresses({{9600, 1, 0, 100, 600, 600, std::nullopt}, {10200, 2, 1, 100, 600, 600, 10}});
}

// Reset does not ask whether a measurement is running, so it sends KillTimer even when no clock
// was started.
TEST_F(TapMeasurerTest, ResetWhileIdleOnlyClearsTheMeter) {
  m_measurer.Reset();
  EXPECT_EQ(m_readout, TempoReadout{});
  EXPECT_EQ(m_window.TakeCalls(), (Calls{"KillTimer(2)", "SetPos(1012, 0)"}));
  EXPECT_EQ(m_window.MeterPosition(), 0);
}

TEST_F(TapMeasurerTest, ResetAlsoClearsATempoTypedIn) {
  m_readout.nTempo = 90;
  m_readout.nBeats = 4;
  m_measurer.Reset();
  EXPECT_EQ(m_readout, TempoReadout{});
}

}  // namespace
