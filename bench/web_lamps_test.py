#!/usr/bin/python3
"""The records of the browser's lamp timing read into lamps lit on screen and checked in the page,
held against the beats tapped and the frames' ticks."""

import math
import unittest

from web_lamps import (
    Measurement,
    figures,
    first_onsets,
    frame_grid,
    lit_lamps,
    over_the_frame,
    parse,
    screen_onsets,
    set_onsets,
    tapped_beats,
)

FRAME = 1000 / 60
UNLIT, LIT = 250, 20


def tick(n):
    return 3.25 + n * FRAME


def coarse(time):
    """As the page's clock reads: to a tenth of a millisecond."""
    return math.floor(time * 10) / 10


def lamps_shown(lit, count=4):
    return [LIT if lamp == lit else UNLIT for lamp in range(count)]


def tapped(lead_ms, late_beat=None):
    """A program tapped at 120 BPM, its last press lead_ms before frame 300: each lamp checked
    1 ms after its beat and shown at the first tick at least 2 ms later; late_beat's lamp is
    checked 4 ms later still."""
    m = Measurement(
        "program",
        120,
        1,
        0,
        period_ms=500,
        origin=7,
        tempo="120",
        lead_ms=lead_ms,
        clock=(-900.0, -900.08, 0.7),
    )
    last = tick(300) - lead_ms
    m.presses = [last - (7 - i) * 500 for i in range(8)]
    m.keys = [(press + 0.3, press + 0.5) for press in m.presses]
    # The program takes the last press 0.2 ms after the page has its key, lamp 0 lit already.
    m.sets.append((m.keys[-1][1] + 0.2, 0, True))
    m.frames = [coarse(tick(n)) for n in [*range(121), *range(1400, 1521)]]
    m.stopped_ms = last + 20 * 500 + 150
    # The screencast's first frame, the page as it stood when the screencast started.
    m.screens.append((last + 7.7, lamps_shown(0)))
    for k in range(1, 21):
        checked = last + k * 500 + 1 + (4 if k == late_beat else 0)
        m.sets += [(checked, (k - 1) % 4, False), (checked, k % 4, True)]
        shown = math.ceil((checked + 2 - tick(0)) / FRAME)
        m.screens.append((tick(shown) + 0.05, lamps_shown(k % 4)))
        # A frame of some other change between the beats: no lamp comes on in it.
        m.screens.append((tick(shown + 5) + 0.05, lamps_shown(k % 4)))
    return m


class Parse(unittest.TestCase):
    def test_reads_each_record_into_its_measurement(self):
        measurements = parse(
            """\
measured program 120 1 2 500 7 120 10.417 9385.989
clock program 120 1 2 -1467.175 -1467.154 0.755
press program 120 1 2 3806.555
key program 120 1 2 3808.100 3809.100
frame program 120 1 2 322.398
set program 120 1 2 7307.900 1 1
set program 120 1 2 7307.900 0 0
screen program 120 1 2 7329.712 0 255 255 255
press baseline 120 1 2 3324.541
""".splitlines()
        )
        program, baseline = measurements
        self.assertEqual(
            (program.subject, program.bpm, program.run, program.place), ("program", 120, 1, 2)
        )
        self.assertEqual(
            (program.period_ms, program.origin, program.tempo, program.lead_ms, program.stopped_ms),
            (500, 7, "120", 10.417, 9385.989),
        )
        self.assertEqual(program.clock, (-1467.175, -1467.154, 0.755))
        self.assertEqual(program.presses, [3806.555])
        self.assertEqual(program.keys, [(3808.1, 3809.1)])
        self.assertEqual(program.frames, [322.398])
        self.assertEqual(program.sets, [(7307.9, 1, True), (7307.9, 0, False)])
        self.assertEqual(program.screens, [(7329.712, [0, 255, 255, 255])])
        self.assertEqual(baseline.presses, [3324.541])


class LitLamps(unittest.TestCase):
    def test_a_lamp_is_lit_below_half_way_between_its_own_extremes(self):
        screens = [
            (10, [20, 250, 250, 128]),
            (20, [250, 120, 250, 128]),
            (30, [250, 250, 250, 129]),
            (40, [140, 250, 250, 128]),
        ]
        # Lamp 1 is lit at 120 (half way is 185), lamp 0 at 140 (half way 135) is not; lamp 2
        # never changes and lamp 3 only by a level: neither is ever lit.
        self.assertEqual(lit_lamps(screens), [(10, {0}), (20, {1}), (30, set()), (40, set())])


class Onsets(unittest.TestCase):
    def test_a_frame_counts_only_the_lamps_it_lights(self):
        frames = [(0, {0}), (10, {0}), (20, {1}), (30, {1, 2}), (40, set()), (50, {2})]
        self.assertEqual(screen_onsets(frames), [(0, 0), (20, 1), (30, 2), (50, 2)])

    # name: (the sets, the onsets)
    SETS = {
        "the program clears the lamp that was lit, then lights the next": (
            [(0, 3, False), (0, 0, True), (500, 0, False), (500, 1, True)],
            [(0, 0), (500, 1)],
        ),
        "checking the lamp that is lit again lights nothing": (
            [(0, 0, True), (250, 0, True), (250, 1, False)],
            [(0, 0)],
        ),
        "the baseline's radio group clears the others itself": (
            [(0, 0, True), (500, 1, True), (1000, 2, True), (1500, 0, True)],
            [(0, 0), (500, 1), (1000, 2), (1500, 0)],
        ),
        "a lamp cleared and checked again comes on again": (
            [(0, 2, True), (500, 2, False), (500, 2, True)],
            [(0, 2), (500, 2)],
        ),
    }

    def test_sets(self):
        for name, (sets, onsets) in self.SETS.items():
            with self.subTest(name):
                self.assertEqual(set_onsets(sets), onsets)


class Beats(unittest.TestCase):
    # name: (origin press, the beats)
    CASES = {
        # From the last press: the timer's beats after it, to 100 ms before the end.
        "the program's grid, from its last press": (2, [1500, 2000, 2500]),
        # The baseline's timer runs from the first press; its beats during the taps are left out.
        "the baseline's grid, from its first press": (0, [1500, 2000, 2500]),
    }

    def test_cases(self):
        for name, (origin, beats) in self.CASES.items():
            m = Measurement("s", 120, 1, 0, period_ms=500, origin=origin, stopped_ms=2650)
            m.presses = [0, 500, 1000]
            with self.subTest(name):
                self.assertEqual(tapped_beats(m), beats)

    def test_each_beat_takes_the_first_onset_near_it(self):
        onsets = [(90, 0), (1010, 1), (1020, 2), (2400, 3)]
        # Beat 1000 takes its first onset of two, beat 2000 none (2400 is nearer the next).
        self.assertEqual(first_onsets([0, 1000, 2000], onsets, 500), [(90, 0), (1010, 1), None])


class FrameGrid(unittest.TestCase):
    def test_counts_the_frames_across_a_long_gap(self):
        times = [coarse(tick(n)) for n in [*range(121), *range(1400, 1521)]]
        first, period = frame_grid(times, 16.7)
        self.assertAlmostEqual(period, FRAME, places=4)
        self.assertAlmostEqual(first, tick(0), delta=0.1)


class Figures(unittest.TestCase):
    def test_a_lamp_checked_in_time_is_shown_in_the_first_frame_after_its_beat(self):
        found = figures(tapped(5.0, late_beat=7))
        self.assertEqual(found["beats"], 20)
        self.assertEqual(found["missing"], 0)
        # Beat 7's lamp, checked 5 ms after it, misses the tick that comes 5 ms after the beat.
        self.assertEqual(found["first_frame"], 19)
        self.assertAlmostEqual(found["first_frame_share"], 0.95)
        self.assertAlmostEqual(found["phase_median_ms"], 5.05, places=6)
        self.assertAlmostEqual(found["phase_p99_ms"], 5.05 + FRAME, places=6)
        self.assertAlmostEqual(found["checked_median_ms"], 1, places=6)
        self.assertAlmostEqual(found["checked_p99_ms"], 5, places=6)
        # 0.7 ms of each beat's lateness is the press's, from its sending to the program.
        self.assertAlmostEqual(found["timer_late_median_ms"], 0.3, places=6)
        self.assertAlmostEqual(found["lead_ms"], 5.0, delta=0.1)
        self.assertAlmostEqual(found["frame_ms"], FRAME, places=4)
        self.assertAlmostEqual(found["page_frame_ms"], FRAME, places=4)
        self.assertLess(found["screen_off_tick_max_ms"], 0.15)
        self.assertEqual((found["lamps_agree"], found["seen_and_checked"]), (20, 20))
        self.assertAlmostEqual(found["press_to_key_median_ms"], 0.5, places=6)
        self.assertAlmostEqual(found["key_to_start_ms"], 0.2, places=6)
        self.assertAlmostEqual(found["clock_gap_ms"], 0.08, places=6)

    def test_beats_too_close_before_a_frame_miss_it(self):
        # Checked 1 ms after the beat, 1 ms before the frame: each lamp waits for the next one.
        found = figures(tapped(2.0))
        self.assertEqual(found["first_frame"], 0)
        self.assertAlmostEqual(found["phase_median_ms"], 2.05 + FRAME, places=6)

    def test_a_run_pools_its_places(self):
        found = over_the_frame([tapped(2.0), tapped(5.0, late_beat=7)])
        self.assertEqual(found["beats"], 40)
        self.assertAlmostEqual(found["first_frame_share"], 19 / 40)
        self.assertAlmostEqual(found["phase_p99_ms"], 5.05 + FRAME, places=6)


if __name__ == "__main__":
    unittest.main()
