#!/usr/bin/python3
"""The inside probes' stamps read into grid fits and press delays."""

import unittest

from inside_figures import lamp_fits, press_delays_ms


class LampFits(unittest.TestCase):
    def test_each_display_against_its_own_first_stamp_and_the_beat_period(self):
        fits = lamp_fits(
            "period_ms=500\n"
            "lamp 0\n"
            "baseline 250000000\n"
            "lamp 500100000\n"
            "baseline 760000000\n",
            "kadenzo-bench lamps",
        )
        self.assertEqual(fits["lamp"].errors_us, [100])
        self.assertEqual(fits["baseline"].errors_us, [10_000])


class PressDelays(unittest.TestCase):
    def test_count_from_the_key_stamp_to_the_tick_across_the_wrap(self):
        output = "ready=1\npress 1000 1001\npress 4294967295 2\npress 5 5\n"
        self.assertEqual(press_delays_ms(output, "kadenzo-bench presses"), [1, 3, 0])


if __name__ == "__main__":
    unittest.main()
