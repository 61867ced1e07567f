#!/usr/bin/python3
"""The scripts that start a virtual X display say why and stop within seconds when it cannot
start, instead of waiting for it for ever. Xvfb is replaced by a stand-in on PATH that fails as a
real one does: with a fatal error, or silently, never accepting connections."""

import os
import pathlib
import subprocess
import tempfile
import textwrap
import time
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"

# What the stand-in does, and what the script must say of it.
FAILURES = {
    "refused": ("""\
        echo "_XSERVTransSocketUNIXCreateListener: ...SocketCreateListener() failed" >&2
        echo "(EE) " >&2
        echo "Fatal server error:" >&2
        echo "(EE) Cannot establish any listening sockets" >&2
        exit 1
        """, "Cannot establish any listening sockets"),
    "silent": ("""\
        echo $$ > "$(dirname "$0")/pid"
        exec sleep 60
        """, "did not start"),
}

# Each entry point, with the arguments it takes before the command it would run.
ENTRY_POINTS = {
    "virtual_display.py": [str(TOOLS / "virtual_display.py"), "true"],
    "run-on-xvfb (./run)": [str(TOOLS / "run-on-xvfb"), "true", "screenshots"],
}

SECONDS_ALLOWED = 15


class DisplayThatCannotStart(unittest.TestCase):
    def test_each_script_reports_the_reason_and_ends(self):
        for entry, command in ENTRY_POINTS.items():
            for failure, (stand_in, reason) in FAILURES.items():
                with self.subTest(entry=entry, failure=failure), \
                        tempfile.TemporaryDirectory() as scratch:
                    self.check_ends_with_reason(command, pathlib.Path(scratch), stand_in, reason)

    def check_ends_with_reason(self, command, scratch, stand_in, reason):
        xvfb = scratch / "Xvfb"
        xvfb.write_text("#!/bin/sh\n" + textwrap.dedent(stand_in))
        xvfb.chmod(0o755)
        env = dict(os.environ, PATH=f"{scratch}:{os.environ['PATH']}")
        env.pop("DISPLAY", None)
        start = time.monotonic()
        try:
            done = subprocess.run(command, env=env, cwd=scratch, capture_output=True, text=True,
                                  timeout=SECONDS_ALLOWED)
        except subprocess.TimeoutExpired:
            self.fail(f"still waiting for the display after {SECONDS_ALLOWED} s")
        self.assertNotEqual(done.returncode, 0, "a display that did not start is a failure")
        self.assertIn(reason, done.stderr)
        self.assertLess(time.monotonic() - start, SECONDS_ALLOWED)
        pid_file = scratch / "pid"
        if pid_file.exists():
            self.assertFalse(pathlib.Path("/proc", pid_file.read_text().strip()).exists(),
                             "the server that never started is not left running")


if __name__ == "__main__":
    unittest.main()
