#!/usr/bin/python3
"""The grid fit, the beats it counts events by, and the nearest-rank percentile that every figure
of the bench is taken with."""

import unittest

from grid_fit import beat_numbers, fit_to_grid, percentile

MS = 1_000_000
US = 1000

# Thirty events drifting early by 0.1 ms each, the very last one 5 ms late instead.
DRIFTING = [k * 100 * MS - k * 100 * US for k in range(31)]
DRIFTING[-1] += 8 * MS


class FitToGrid(unittest.TestCase):
    # name: (times, period, what the fit must show)
    CASES = {
        # 0.3 ms late, on time, 1.2 ms early, 2 ms late: the grid is 500 ms from the first.
        "each event from the first one's grid": (
            [0, 500_300 * US, 1000 * MS, 1_498_800 * US, 2002 * MS],
            500 * MS,
            # The drift is their median, the lower middle one of four.
            {
                "events": 5,
                "median_us": 300,
                "p99_us": 2000,
                "drift_us": 0,
                "errors_us": [300, 0, -1200, 2000],
            },
        ),
        # The last ten stand 2.1 to 2.9 ms early and 5 ms late; their median is -2.5 ms.
        "drift is where the last events stand, not one late event": (
            DRIFTING,
            100 * MS,
            {"events": 31, "drift_us": -2500, "p99_us": 5000},
        ),
        "one event starts a grid and has no error": (
            [7 * MS],
            500 * MS,
            {"events": 1, "median_us": 0, "errors_us": []},
        ),
        # Beats 3 and 4 missed: the event after them stands on beat 5, 0.5 ms late.
        "an event's beat, where given": (
            [1000 * MS, 1500 * MS, 3000_500 * US],
            500 * MS,
            {"errors_us": [0, 500]},
            [1, 2, 5],
        ),
    }

    def test_cases(self):
        for name, (times, period, expected, *beats) in self.CASES.items():
            fit = fit_to_grid(times, period, *beats)
            for field, value in expected.items():
                with self.subTest(name, field=field):
                    self.assertEqual(getattr(fit, field), value)


class BeatNumbers(unittest.TestCase):
    # name: (times in ms, the rough period in ms, beats)
    CASES = {
        "one event a beat, 2 ms late and early": ([0, 502, 998, 1500], 500, [0, 1, 2, 3]),
        "a missed event skips its beat": ([0, 500, 1501, 2000], 500, [0, 1, 3, 4]),
        "a doubled event shares its beat": ([0, 500, 503, 1000], 500, [0, 1, 1, 2]),
        # Counted from the first event, a period 2 % short would put beat 25 on 26.
        "a rough period a little off does not add up": (
            [k * 500 for k in range(40)],
            490,
            list(range(40)),
        ),
        "none": ([], 500, []),
    }

    def test_cases(self):
        for name, (times_ms, rough_ms, expected) in self.CASES.items():
            with self.subTest(name):
                self.assertEqual(beat_numbers([t * MS for t in times_ms], rough_ms * MS), expected)


class Percentile(unittest.TestCase):
    # (values, fraction, expected)
    CASES = [
        ([], 0.5, 0),
        ([3, 1, 2], 0, 1),  # rank 0 is the smallest, not an index from the end
        ([7], 0.99, 7),
        ([4, 1, 3, 2], 0.5, 2),  # the lower middle one, of values out of order
        (list(range(1, 11)), 0.99, 10),
        (list(range(1, 11)), 0.9, 9),
    ]

    def test_nearest_rank(self):
        for values, fraction, expected in self.CASES:
            with self.subTest(values=values, fraction=fraction):
                self.assertEqual(percentile(values, fraction), expected)


if __name__ == "__main__":
    unittest.main()
