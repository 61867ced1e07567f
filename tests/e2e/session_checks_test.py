#!/usr/bin/python3
"""The real-time checks of the end-to-end tests judge the program against the presses and waits
they were given: a right readout passes, a wrong one fails as the program's fault, and a machine
that kept everything waiting too long is named as the cause, after one more try. The wait for a
state returns it once it holds, and fails naming it when it does not come in time.

    tests/e2e/session_checks_test.py"""

import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session_checks import (  # noqa: E402
    Failure,
    Verdict,
    judge_period,
    judge_presses,
    look_until,
    wait_until,
)
from realtime import MachineTooLoaded, check_in_real_time  # noqa: E402


def stamped(*gaps, start=1000):
    """Spans of no width for presses the server stamped gaps ms apart."""
    times = [start]
    for gap in gaps:
        times.append(times[-1] + gap)
    return [(t, t) for t in times]


STEADY = stamped(*[500] * 7)
# The driver was late: 3600 ms for 7 beats are 116 BPM, and that is what the program must show.
LATE_DRIVER = stamped(500, 500, 600, 500, 500, 500, 500)
# Spans 80 ms wide, as a driver that cannot be stamped by the server leaves them.
WIDE = [(t - 40, t + 40) for t, _ in STEADY]

PRESS_CASES = [
    # name, spans, waited ms, readout (beats, tempo, interval), passed, unclear
    ("steady presses read right", STEADY, 0, ("7", "120", "500"), True, False),
    ("a late driver's own tempo reads right", LATE_DRIVER, 0, ("7", "116", "517"), True, False),
    (
        "the nominal tempo is wrong for a late driver",
        LATE_DRIVER,
        0,
        ("7", "120", "500"),
        False,
        False,
    ),
    ("a stamp a tick late still reads right", STEADY, 0, ("7", "119", "504"), True, False),
    ("a press counted twice is the program's", STEADY, 0, ("8", "137", "437"), False, False),
    ("an interval that does not follow the tempo", STEADY, 0, ("7", "120", "504"), False, False),
    ("a long wait leaves the tempo open", STEADY, 200, ("7", "100", "600"), False, True),
    ("wide spans leave the tempo open", WIDE, 0, ("7", "120", "500"), True, True),
]


def lamps(*gaps_ms):
    times = [0.0]
    for gap in gaps_ms:
        times.append(times[-1] + gap / 1000)
    return [(t, k % 3) for k, t in enumerate(times)]


PERIOD_CASES = [
    # name, changes, period s, waited ms, passed, unclear
    ("lamps on the grid", lamps(500, 500, 500), 0.5, 0, True, False),
    ("lamps on a grid 20 ms too long", lamps(520, 520, 520), 0.5, 0, False, False),
    ("one lamp seen 80 ms late", lamps(500, 580, 420), 0.5, 0, False, False),
    ("one lamp seen late while the observer waited", lamps(500, 580, 420), 0.5, 50, True, False),
    ("too few lamps seen", lamps(500, 500), 0.5, 0, False, False),
    ("too few lamps seen while all waited", lamps(500), 0.5, 300, False, True),
]


class JudgementTest(unittest.TestCase):
    def test_presses(self):
        for name, spans, waited, readout, passed, unclear in PRESS_CASES:
            with self.subTest(name):
                verdict = judge_presses(spans, waited, readout)
                self.assertEqual(verdict.passed, passed, verdict.what)
                self.assertEqual(bool(verdict.unclear), unclear, verdict.unclear)

    def test_period(self):
        for name, changes, period, waited, passed, unclear in PERIOD_CASES:
            with self.subTest(name):
                verdict = judge_period(changes, period, waited, name)
                self.assertEqual(verdict.passed, passed, verdict.what)
                self.assertEqual(bool(verdict.unclear), unclear, verdict.unclear)


class TryAgainTest(unittest.TestCase):
    CASES = [
        # name, verdicts of the two tries, error expected (None: passes), tries made
        ("a clear pass", [Verdict(True, "a", None)], None, 1),
        ("a clear failure is the program's", [Verdict(False, "a", None)], Failure, 1),
        (
            "an open failure, then a clear pass",
            [Verdict(False, "a", "x"), Verdict(True, "b", None)],
            None,
            2,
        ),
        (
            "an open failure, then a clear failure",
            [Verdict(False, "a", "x"), Verdict(False, "b", None)],
            Failure,
            2,
        ),
        ("open twice", [Verdict(False, "a", "x"), Verdict(False, "b", "y")], MachineTooLoaded, 2),
        ("an open pass twice", [Verdict(True, "a", "x"), Verdict(True, "b", "y")], None, 2),
    ]

    def test_tries(self):
        for name, verdicts, error, tries in self.CASES:
            with self.subTest(name):
                made = []

                def attempt(retry, verdicts=verdicts, made=made):
                    made.append(retry)
                    return verdicts[len(made) - 1]

                with contextlib.redirect_stdout(io.StringIO()):
                    if error:
                        with self.assertRaises(error) as raised:
                            check_in_real_time(attempt)
                        self.assertIs(type(raised.exception), error)
                    else:
                        check_in_real_time(attempt)
                self.assertEqual(made, [False, True][:tries])


class WaitTest(unittest.TestCase):
    # name, the look's answers in turn (the last one repeats), the answer waited for (None: none)
    CASES = [
        ("a state that holds at once", ["shown"], "shown"),
        ("a state that comes on a later look", [None, 0, "shown"], "shown"),
        ("a state that never comes", [False], None),
    ]

    def test_waits(self):
        for name, answers, expected in self.CASES:
            with self.subTest(name):
                looks = []

                def look(answers=answers, looks=looks):
                    looks.append(len(looks))
                    return answers[min(len(looks), len(answers)) - 1]

                if expected:
                    self.assertEqual(wait_until(look, "the state", seconds=5), expected)
                    self.assertEqual(len(looks), len(answers))
                else:
                    with self.assertRaisesRegex(Failure, r"^waited 0\.2 s for the state$"):
                        wait_until(look, "the state", seconds=0.2)
                    self.assertGreater(len(looks), 1, "it looks again before the deadline")
                    self.assertIs(look_until(look, seconds=0), False, "the last answer")


if __name__ == "__main__":
    unittest.main()
