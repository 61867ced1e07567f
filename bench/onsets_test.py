#!/usr/bin/python3
"""The on-screen observer's lines read into lamp onsets, the timer's period, phases against the
tapped beat and delays from causes to effects."""

import random
import unittest

from grid_fit import DRIFT_EVENTS, percentile
from onsets import (
    ImageLine,
    changes,
    delays_us,
    figures,
    lamp_figures,
    lamp_onsets,
    parse_observer_log,
    phase_errors_us,
)

# Two taps (the first 100 µs early, as the observer taps), then the timer's own lamp onsets
# 3 ms after the tapped beat, one of them 0.4 ms later still. Spots 0 to 3 are lamps, 4 the box.
TAPPED = """\
start - 900000000
key app 1000100000
image app 1001100000 0 0,4 0,4 1001200000
paint control 1250000000 white
image control 1251500000 0 0 0 1251600000
key app 1500000000
image app 1502000000 0 1,4 0,1,4 1502100000
image app 2003000000 0 2,4 1,2 2003100000
image app 2503000000 0 3,4 2,3 2503100000
image app 3003400000 0 0,4 3,0 3003500000
image app 3503000000 0 1,4 0,1 3503100000
""".splitlines()


class ParseObserverLog(unittest.TestCase):
    def test_keeps_the_windows_images_keys_and_the_control_window(self):
        log = parse_observer_log(
            """\
window app 4194309
start - 100
damage app 900 0 1 2 3 4
image app 1000 0 0,4 0,4 1100
image other 1500 0 1 1 1600
key app 2000
key other 2100
paint control 3000 white
image control 3200 0 0 0 3300
image app 4000 0 - 0 4100
""".splitlines(),
            "app",
        )
        self.assertEqual(log.images, [ImageLine(1000, [0, 4], [0, 4]), ImageLine(4000, [], [0])])
        self.assertEqual(log.keys, [2000])
        self.assertEqual(log.paints, [3000])
        self.assertEqual(log.controls, [3200])


class LampOnsets(unittest.TestCase):
    def test_counts_a_lamp_only_when_it_comes_on(self):
        images = [
            ImageLine(10, [0], [0]),  # lamp 0 on
            ImageLine(20, [0, 4], [4]),  # only the box (spot 4) changed: no onset
            ImageLine(30, [], [0]),  # lamp 0 off
            ImageLine(40, [1], [1]),  # lamp 1 on
            ImageLine(50, [1, 2], [2]),  # lamp 2 on while 1 still shows
            ImageLine(60, [2], [1]),  # lamp 1 off
        ]
        self.assertEqual(lamp_onsets(images, 4), [10, 40, 50])
        self.assertEqual(changes(images, 4), [20])


MS = 1_000_000
US = 1000
JITTER_MS = 3
RUN_START_NS = 10_000 * MS
# The fitted period may be off the generated one by this much; over k beats an error then moves
# by k times as much. A period a whole millisecond off moves the hundredth error by 100 ms.
PERIOD_TOLERANCE_NS = 10 * US


def jittered_onsets(period_ms, count, seed, missed=()):
    """A timer's onsets every period_ms, each moved by a seeded uniform jitter of ±JITTER_MS,
    those of the beats in missed left out; and each kept onset's error as generated, against the
    grid of the first kept one, in µs."""
    shake = random.Random(seed)
    jitters = {beat: round(shake.uniform(-JITTER_MS, JITTER_MS) * MS) for beat in range(count)}
    kept = [beat for beat in range(count) if beat not in missed]
    onsets = [RUN_START_NS + beat * period_ms * MS + jitters[beat] for beat in kept]
    errors = [(jitters[beat] - jitters[kept[0]]) / US for beat in kept[1:]]
    return onsets, errors


class LampFiguresOfJitteredOnsets(unittest.TestCase):
    # name: (period in ms, onsets, seed, beats missed); a 60 s run at 120 BPM has about 114.
    CASES = {
        "500 ms": (500, 114, 1, ()),
        # Taps of 500 ms read as 119 BPM.
        "504 ms": (504, 113, 2, ()),
        "504 ms, one onset missed": (504, 113, 3, (40,)),
        "500 ms, two onsets missed in a row": (500, 114, 4, (70, 71)),
    }

    def test_give_the_generated_period_p99_and_drift(self):
        for name, (period_ms, count, seed, missed) in self.CASES.items():
            onsets, generated = jittered_onsets(period_ms, count, seed, missed)
            # Fitted, every error is within its beat × the period's tolerance of the generated
            # one; with the timer's period given, it is the generated one.
            for timer_period_ns, tolerance_us in (
                (None, count * PERIOD_TOLERANCE_NS / US),
                (period_ms * MS, 0),
            ):
                found = lamp_figures(onsets, RUN_START_NS, timer_period_ns)
                expected = {
                    "period_ms": period_ms,
                    "lamp_p99_us": percentile([abs(e) for e in generated], 0.99),
                    "lamp_drift_us": percentile(generated[-DRIFT_EVENTS:], 0.5),
                }
                deltas = {
                    "period_ms": PERIOD_TOLERANCE_NS / MS,
                    "lamp_p99_us": tolerance_us,
                    "lamp_drift_us": tolerance_us,
                }
                for figure, value in expected.items():
                    with self.subTest(name, given=timer_period_ns, figure=figure):
                        self.assertAlmostEqual(found[figure], value, delta=deltas[figure])


class PhaseErrors(unittest.TestCase):
    # Beats every 500 ms from 1 s: (onset in ns, error in µs, late positive)
    CASES = [
        (1_000_000_000, 0),
        (3_001_500_000, 1500),
        (2_499_000_000, -1000),
        (1_249_999_999, 249_999.999),
        (1_250_000_000, -250_000),  # half way: the next beat
        (700_000_000, 200_000),  # before the origin
    ]

    def test_fold_onto_the_nearest_beat(self):
        for onset, expected in self.CASES:
            with self.subTest(onset=onset):
                [error] = phase_errors_us([onset], 1_000_000_000, 500_000_000)
                self.assertAlmostEqual(error, expected, places=6)


class Delays(unittest.TestCase):
    def test_take_the_first_effect_before_the_next_cause(self):
        # The second cause has no effect of its own: the one at 2600 follows the third.
        self.assertEqual(
            delays_us([1000, 2000, 2500, 4000], [500, 1200, 1300, 2600, 4000]), [0.2, 0.1, 0]
        )


class Figures(unittest.TestCase):
    def test_hold_the_timers_onsets_against_their_grid_and_the_last_tap(self):
        found = figures(TAPPED, "app", 500, 4, timer_period_ms=500)
        expected = {
            # The onsets at the taps are the taps', not the timer's.
            "lamp_events": 4,
            "period_ms": 500,
            "grid_errors_us": [0, 400, 0],
            "phases_us": [3000, 3000, 3400, 3000],
            "phase_median_us": 3000,
            "phase_abs_p99_us": 3400,
            "key_to_box_count": 2,
            "key_to_box_median_us": 1000,
            "key_to_box_max_us": 2000,
            "observer_lateness_count": 1,
            "observer_lateness_p99_us": 1500,
        }
        for name, value in expected.items():
            with self.subTest(name):
                self.assertEqual(found[name], value)

    # name: (lines, the timer's period where known, why there are no figures)
    FAILURES = {
        "no key": (
            [line for line in TAPPED if not line.startswith("key")],
            None,
            "no key was sent",
        ),
        "one onset after the taps": (TAPPED[:8], None, "fewer than two lamp onsets"),
        # The second lamp comes on 1 ms after the first: no beat between them to fit a period to.
        "two onsets on one beat of a known period": (
            [*TAPPED[:8], "image app 2004000000 0 2,3,4 3 2004100000"],
            500,
            "all fall on one beat",
        ),
    }

    def test_say_why_there_are_none(self):
        for name, (lines, timer_period_ms, reason) in self.FAILURES.items():
            with self.subTest(name), self.assertRaisesRegex(ValueError, reason):
                figures(lines, "app", 500, 4, timer_period_ms)


if __name__ == "__main__":
    unittest.main()
