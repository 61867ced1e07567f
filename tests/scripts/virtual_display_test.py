#!/usr/bin/python3
"""The scripts that start a virtual display, X or Wayland, say why and stop within seconds when it
cannot start, instead of waiting for it for ever. The server (Xvfb, sway) is replaced by a
stand-in on PATH that fails as a real one does: with a fatal error, or silently, never accepting
connections."""

import os
import pathlib
import subprocess
import tempfile
import textwrap
import time
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"

SILENT = (
    """\
    echo $$ > "$(dirname "$0")/pid"
    exec sleep 60
    """,
    "did not start",
)

# Each server's ways to fail: what its stand-in does, and what the script must say of it.
FAILURES = {
    "Xvfb": {
        "refused": (
            """\
            echo "_XSERVTransSocketUNIXCreateListener: ...SocketCreateListener() failed" >&2
            echo "(EE) " >&2
            echo "Fatal server error:" >&2
            echo "(EE) Cannot establish any listening sockets" >&2
            exit 1
            """,
            "Cannot establish any listening sockets",
        ),
        "silent": SILENT,
    },
    "sway": {
        "refused": (
            """\
            echo "00:00:00.026 [ERROR] [wlr] [render/wlr_renderer.c:322] drmGetDevices2 failed" >&2
            echo "00:00:00.027 [ERROR] [sway/server.c:62] Unable to create backend" >&2
            exit 1
            """,
            "Unable to create backend",
        ),
        "silent": SILENT,
    },
}

# Each entry point, with the server it starts and the arguments it takes before the command it
# would run.
ENTRY_POINTS = {
    "virtual_display.py": ("Xvfb", [str(TOOLS / "virtual_display.py"), "true"]),
    "run-on-xvfb (./run)": ("Xvfb", [str(TOOLS / "run-on-xvfb"), "true", "screenshots"]),
    "virtual_display.py --wayland": (
        "sway",
        [str(TOOLS / "virtual_display.py"), "--wayland", "true"],
    ),
}

SECONDS_ALLOWED = 15


class DisplayThatCannotStart(unittest.TestCase):
    def test_each_script_reports_the_reason_and_ends(self):
        for entry, (server, command) in ENTRY_POINTS.items():
            for failure, (stand_in, reason) in FAILURES[server].items():
                with self.subTest(
                    entry=entry, failure=failure
                ), tempfile.TemporaryDirectory() as scratch:
                    self.check_ends_with_reason(
                        command, pathlib.Path(scratch), server, stand_in, reason
                    )

    def check_ends_with_reason(self, command, scratch, server, stand_in, reason):
        # sway, started as root, runs as nobody: the stand-in and its pid file are its too.
        scratch.chmod(0o777)
        path = scratch / server
        path.write_text("#!/bin/sh\n" + textwrap.dedent(stand_in))
        path.chmod(0o755)
        env = dict(os.environ, PATH=f"{scratch}:{os.environ['PATH']}")
        env.pop("DISPLAY", None)
        start = time.monotonic()
        try:
            done = subprocess.run(
                command,
                env=env,
                cwd=scratch,
                capture_output=True,
                text=True,
                timeout=SECONDS_ALLOWED,
            )
        except subprocess.TimeoutExpired:
            self.fail(f"still waiting for the display after {SECONDS_ALLOWED} s")
        self.assertNotEqual(done.returncode, 0, "a display that did not start is a failure")
        self.assertIn(reason, done.stderr)
        self.assertLess(time.monotonic() - start, SECONDS_ALLOWED)
        pid_file = scratch / "pid"
        if pid_file.exists():
            self.assertFalse(
                pathlib.Path("/proc", pid_file.read_text().strip()).exists(),
                "the server that never started is not left running",
            )


# A command that prints the display it was given and then its own arguments, one a line, and
# ends with the status its first argument names.
ECHO = ["sh", "-c", 'printf "%s\\n" "$DISPLAY" "$@"; exit "$1"', "sh"]

# What follows virtual_display.py, and the arguments and status the command must get from it.
COMMAND_LINES = {
    "the command's own options": (
        ECHO + ["0", "--help", "--wayland"],
        ["0", "--help", "--wayland"],
        0,
    ),
    "a -- before the command": (["--"] + ECHO + ["0", "-x"], ["0", "-x"], 0),
    "the command's status": (ECHO + ["3"], ["3"], 3),
}


class CommandLine(unittest.TestCase):
    """What virtual_display.py reads as its own options, and what it leaves to the command."""

    def test_help_shows_the_usage_and_starts_no_display(self):
        with tempfile.TemporaryDirectory() as scratch:
            started = pathlib.Path(scratch, "started")
            server = pathlib.Path(scratch, "Xvfb")
            server.write_text(f"#!/bin/sh\ntouch {started}\nexit 1\n")
            server.chmod(0o755)
            env = dict(os.environ, PATH=f"{scratch}:{os.environ['PATH']}")
            done = subprocess.run(
                [str(TOOLS / "virtual_display.py"), "--help"],
                env=env,
                capture_output=True,
                text=True,
                timeout=SECONDS_ALLOWED,
            )
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("usage: virtual_display.py", done.stdout)
            self.assertFalse(started.exists(), "--help started a display")

    def test_the_command_gets_everything_after_it(self):
        for name, (arguments, passed, status) in COMMAND_LINES.items():
            with self.subTest(name):
                done = subprocess.run(
                    [str(TOOLS / "virtual_display.py"), *arguments],
                    capture_output=True,
                    text=True,
                    timeout=SECONDS_ALLOWED,
                )
                self.assertEqual(done.returncode, status, done.stderr)
                display, *rest = done.stdout.splitlines()
                self.assertRegex(display, r"^:[0-9]+$")
                self.assertEqual(rest, passed)


if __name__ == "__main__":
    unittest.main()
