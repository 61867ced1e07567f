/*
 * Drives the beat display on virtual time, so every beat falls on an exact millisecond without
 * real waiting. Advancing the clock sends WM_TIMER to BeatWindow, which passes it to the
 * indicator; the indicator answers with CheckDlgButton, SetTimer and KillTimer on that same
 * window. The tests read the result back as lit lamps, a running timer or the ordered list of
 * calls. TakeCalls also empties that list, so each check covers only what happened since the last
 * one.
 */
#include "beat/beat_indicator.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/testing/recording_window.h"
#include "platform/core/messages.h"
#include "platform/core/virtual_time.h"
#include "res/window_ids.h"

namespace {

using Calls = std::vector<std::string>;
using Lamps = std::vector<int>;

constexpr int k1 = IDC_LAMP1, k2 = IDC_LAMP1 + 1, k3 = IDC_LAMP1 + 2, k4 = IDC_LAMP1 + 3;
// Combo indices, which also equal the zero-based phase of the bar's last lamp: "3/x" is 2 and ends
// after lamps 0, 1 and 2.
constexpr std::int32_t kOff = 0, kTwo = 1, kThree = 2, kFour = 3;

// The main window's part in the display: every timer message goes to the indicator.
class BeatWindow : public RecordingWindow {
 public:
  // Passing *this this early works because the indicator's constructor only keeps the reference.
  CBeatIndicator m_indicator{*this};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER) {
      // No check of the timer's id is needed: the beat timer is the only one the indicator starts.
      m_indicator.OnBeatTimer();
    }
    return RecordingWindow::WindowProc(message, wParam, lParam);
  }
};

class BeatIndicatorTest : public ::testing::Test {
 protected:
  CBeatIndicator& Indicator() { return m_window.m_indicator; }
  bool BeatTimerRuns() const { return m_window.RunningTimer(ID_TIMER_BEAT) != nullptr; }

  // The lamps lit after each of the next beats, one period apart; nothing may change between.
  void ExpectBeats(Milliseconds period, const std::vector<Lamps>& beats) {
    // Call this right on a beat or a timer restart. With a period of 500 the lamps must be
    // unchanged at 499 ms and show the new beat at 500.
    for (size_t beat = 0; beat < beats.size(); ++beat) {
      const Lamps before = m_window.CheckedLamps();
      m_time.Advance(period - 1);
      EXPECT_EQ(m_window.CheckedLamps(), before) << "just before beat " << beat;
      m_time.Advance(1);
      EXPECT_EQ(m_window.CheckedLamps(), beats[beat]) << "at beat " << beat;
    }
  }

  // Declared before the window, so virtual time is set up first and destroyed last.
  VirtualTime m_time;
  BeatWindow m_window;
};

TEST(BeatPeriodTest, IsTheTruncatedLengthOfOneBeat) {
  struct Case {
    std::int32_t tempo;
    std::int32_t period;
  };
  // Fractions are cut toward zero on both sides: 90 gives 666.67 and so 666, while 60001 and
  // -60001 both give 0. Tempo 0 gives 0 as well.
  const Case cases[] = {
      {0, 0},       {1, 60000},  {7, 8571},       {90, 666},
      {120, 500},   {128, 468},  {1875, 32},      {15000, 4},
      {60000, 1},   {60001, 0},  {-1, -60000},    {-120, -500},
      {-60000, -1}, {-60001, 0}, {2147483647, 0}, {-2147483647 - 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CBeatIndicator::BeatPeriod(c.tempo), c.period) << "tempo " << c.tempo;
  }
}

TEST_F(BeatIndicatorTest, LampsRunInBarsOfTheChosenSignatureFromBeatOne) {
  struct Case {
    std::int32_t signature;
    std::vector<Lamps> beats;
  };
  // -1 and 7 match no phase from 0 to 3, so only the last phase ends their bar, after four beats.
  const Case cases[] = {
      {kTwo, {{k2}, {k1}, {k2}, {k1}}},
      {kThree, {{k2}, {k3}, {k1}, {k2}}},
      {kFour, {{k2}, {k3}, {k4}, {k1}, {k2}}},
      {-1, {{k2}, {k3}, {k4}, {k1}}},  // a combo without a selection
      {7, {{k2}, {k3}, {k4}, {k1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("signature " + std::to_string(c.signature));
    Indicator().Reset();
    Indicator().SelectTimeSignature(c.signature, 120);
    // Beat 1 lights within the call itself, so the first tick already belongs to lamp 2.
    EXPECT_EQ(m_window.CheckedLamps(), Lamps{k1});
    ExpectBeats(500, c.beats);
  }
}

TEST_F(BeatIndicatorTest, OperationsSetAllFourLampsAndTheTimerInOrder) {
  // The ids are spelled out: 1014 to 1017 are the lamps and 1 is the beat timer, so renumbering
  // them means changing these strings.
  const Calls lightFirst{"CheckDlgButton(1014, 1)", "CheckDlgButton(1015, 0)",
                         "CheckDlgButton(1016, 0)", "CheckDlgButton(1017, 0)"};
  const Calls clear{"CheckDlgButton(1014, 0)", "CheckDlgButton(1015, 0)", "CheckDlgButton(1016, 0)",
                    "CheckDlgButton(1017, 0)"};
  auto join = [](Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  Indicator().SelectTimeSignature(kFour, 120);
  EXPECT_EQ(m_window.TakeCalls(), join(lightFirst, {"SetTimer(1, 500)"}));
  Indicator().Resync(90);
  EXPECT_EQ(m_window.TakeCalls(), join(lightFirst, {"KillTimer(1)", "SetTimer(1, 666)"}));
  Indicator().Retime(128);
  // Retime writes to no lamp, which is how the bar keeps its place.
  EXPECT_EQ(m_window.TakeCalls(), (Calls{"KillTimer(1)", "SetTimer(1, 468)"}));
  Indicator().ClearLamps();
  EXPECT_EQ(m_window.TakeCalls(), clear);
  Indicator().SelectTimeSignature(kOff, 120);
  EXPECT_EQ(m_window.TakeCalls(), join({"KillTimer(1)"}, clear));
  Indicator().Reset();
  // Reset kills the timer and clears the lamps even when the display has already halted.
  EXPECT_EQ(m_window.TakeCalls(), join({"KillTimer(1)"}, clear));
}

TEST_F(BeatIndicatorTest, PeriodReachesTheTimerAsUnsigned) {
  struct Case {
    std::int32_t tempo;
    const char* call;
  };
  // The period wraps modulo 2^32: tempo -120 gives -500, which arrives as 4294967296 - 500 =
  // 4294966796.
  const Case cases[] = {
      {-120, "SetTimer(1, 4294966796)"},
      {-1, "SetTimer(1, 4294907296)"},
      {0, "SetTimer(1, 0)"},
  };
  Indicator().SelectTimeSignature(kFour, 120);
  for (const Case& c : cases) {
    m_window.TakeCalls();
    Indicator().Retime(c.tempo);
    EXPECT_EQ(m_window.TakeCalls(), (Calls{"KillTimer(1)", c.call})) << "tempo " << c.tempo;
  }
}

TEST_F(BeatIndicatorTest, TempoZeroStillStartsTheDisplay) {
  Indicator().SelectTimeSignature(kThree, 0);
  EXPECT_EQ(m_window.CheckedLamps(), Lamps{k1});
  // Starting depends on the chosen signature, not on the period, so a period of 0 still sets the
  // timer.
  EXPECT_TRUE(BeatTimerRuns());
}

TEST_F(BeatIndicatorTest, ChoosingOffHaltsFromEveryPhaseAndResyncPlaysOutTheBar) {
  for (int beatsPlayed = 0; beatsPlayed < 4; ++beatsPlayed) {
    SCOPED_TRACE(std::to_string(beatsPlayed) + " beats after beat 1");
    Indicator().Reset();
    Indicator().SelectTimeSignature(kFour, 120);
    // Stops exactly on a beat, so the four rounds choose "OFF" with the next phase at 1, 2, 3 and
    // 0.
    m_time.Advance(500 * beatsPlayed);
    Indicator().SelectTimeSignature(kOff, 120);
    EXPECT_TRUE(m_window.CheckedLamps().empty());
    EXPECT_FALSE(BeatTimerRuns());

    // Still started: "R" plays one bar to its end and halts at the next beat 1, all dark.
    Indicator().Resync(120);
    EXPECT_EQ(m_window.CheckedLamps(), Lamps{k1});
    // The last tick lights lamp 1, then finds phase 0 with "OFF" chosen and clears it in the same
    // call, so the window ends dark.
    ExpectBeats(500, {{k2}, {k3}, {k4}, {}});
    EXPECT_FALSE(BeatTimerRuns());
    m_time.Advance(2000);
    EXPECT_TRUE(m_window.CheckedLamps().empty());
  }
}

TEST_F(BeatIndicatorTest, RetimeAfterAHaltGoesOnFromTheKeptPhase) {
  Indicator().SelectTimeSignature(kFour, 120);
  m_time.Advance(500);  // beat 2 lit; beat 3 is due next
  // Halting clears the lamps but leaves the phase at 2, which is why lamp 3 comes first after
  // Retime.
  Indicator().SelectTimeSignature(kOff, 120);
  Indicator().Retime(60);
  EXPECT_TRUE(m_window.CheckedLamps().empty());
  ExpectBeats(1000, {{k3}, {k4}, {}});
  EXPECT_FALSE(BeatTimerRuns());

  // Halted at beat 1 now: Set halts again at the first tick, leaving nothing lit.
  Indicator().Retime(60);
  // The inner braces are one beat with no lamp lit, not an empty list of beats.
  ExpectBeats(1000, {{}});
  EXPECT_FALSE(BeatTimerRuns());
}

TEST_F(BeatIndicatorTest, ResyncAndRetimeWhileRunning) {
  Indicator().SelectTimeSignature(kFour, 120);
  m_time.Advance(700);  // beat 2 lit since 500 ms

  // The 200 ms already spent in beat 2 are dropped: the timer restarts here, so lamp 3 is due 1000
  // ms from now.
  Indicator().Retime(60);  // the bar keeps its place; the next beat is one new period away
  EXPECT_EQ(m_window.CheckedLamps(), Lamps{k2});
  ExpectBeats(1000, {{k3}, {k4}});

  m_time.Advance(300);
  Indicator().Resync(120);  // beat 1 now, whichever lamp was lit
  EXPECT_EQ(m_window.CheckedLamps(), Lamps{k1});
  ExpectBeats(500, {{k2}, {k3}});
}

TEST_F(BeatIndicatorTest, IdleDisplayStartsOnlyWithASignatureChosen) {
  struct Case {
    const char* name;
    std::int32_t signature;
    // A member pointer lets one table run both operations, as they share a signature.
    void (CBeatIndicator::*operation)(std::int32_t);
    Lamps litAtOnce;
    Lamps litOnePeriodLater;
  };
  // Reset leaves the phase at 0. Resync lights lamp 1 at once and moves on to phase 1, whereas
  // Retime lights nothing until its first tick brings lamp 1.
  const Case cases[] = {
      {"Resync with OFF", kOff, &CBeatIndicator::Resync, {}, {}},
      {"Retime with OFF", kOff, &CBeatIndicator::Retime, {}, {}},
      {"Resync with 3/x", kThree, &CBeatIndicator::Resync, {k1}, {k2}},
      {"Retime with 3/x", kThree, &CBeatIndicator::Retime, {}, {k1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset keeps the signature: the display is idle with c.signature chosen.
    Indicator().SelectTimeSignature(c.signature, 120);
    Indicator().Reset();
    // Drops the calls made while setting up, so the "OFF" cases can require that the operation and
    // the wait made none.
    m_window.TakeCalls();
    (Indicator().*c.operation)(120);
    EXPECT_EQ(m_window.CheckedLamps(), c.litAtOnce);
    EXPECT_EQ(BeatTimerRuns(), c.signature != kOff);
    ExpectBeats(500, {c.litOnePeriodLater});
    if (c.signature == kOff) {
      EXPECT_TRUE(m_window.TakeCalls().empty());
    }
  }
}

// With the display not started there is nothing to halt, and with "OFF" chosen Resync takes
// neither of its branches.
TEST_F(BeatIndicatorTest, ChoosingOffWhileIdleOnlyRecordsTheChoice) {
  Indicator().SelectTimeSignature(kOff, 120);
  EXPECT_TRUE(m_window.TakeCalls().empty());
  Indicator().Resync(120);
  EXPECT_TRUE(m_window.TakeCalls().empty());
}

TEST_F(BeatIndicatorTest, ChangingTheSignatureWhileRunningRestartsTheBar) {
  Indicator().SelectTimeSignature(kFour, 120);
  m_time.Advance(1000);
  ASSERT_EQ(m_window.CheckedLamps(), Lamps{k3});
  m_time.Advance(200);
  // Chosen 200 ms into beat 3. A tick left over from the old timing would come 300 ms later and
  // fail the check just before the next beat.
  Indicator().SelectTimeSignature(kTwo, 120);
  EXPECT_EQ(m_window.CheckedLamps(), Lamps{k1});
  ExpectBeats(500, {{k2}, {k1}, {k2}});
}

TEST_F(BeatIndicatorTest, ClickedLampLeavesAllDarkAndTheNextTickLightsTheLampDue) {
  Indicator().SelectTimeSignature(kFour, 120);
  m_time.Advance(500);
  // Clearing touches neither the timer nor the phase, so lamp 3 still comes on time.
  Indicator().ClearLamps();
  EXPECT_TRUE(m_window.CheckedLamps().empty());
  ExpectBeats(500, {{k3}});

  Indicator().Reset();
  Indicator().ClearLamps();
  // Ten periods at 120 BPM; a timer that survived Reset would light a lamp here.
  m_time.Advance(5000);
  EXPECT_TRUE(m_window.CheckedLamps().empty());
}

TEST_F(BeatIndicatorTest, ResetReturnsToIdleAndKeepsTheSignature) {
  Indicator().SelectTimeSignature(kThree, 120);
  m_time.Advance(500);
  Indicator().Reset();
  EXPECT_TRUE(m_window.CheckedLamps().empty());
  EXPECT_FALSE(BeatTimerRuns());

  Indicator().Resync(100);
  EXPECT_EQ(m_window.CheckedLamps(), Lamps{k1});
  // Tempo 100 gives 600 ms, and the return to lamp 1 after lamp 3 shows that "3/x" outlived the
  // Reset.
  ExpectBeats(600, {{k2}, {k3}, {k1}});
}

}  // namespace
