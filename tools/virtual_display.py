#!/usr/bin/python3
"""A virtual X display of its own (Xvfb), for every script that shows Kadenzo without a desktop:
./run, the end-to-end and stress tests, and the bench.

    from virtual_display import virtual_display
    with virtual_display() as display:   # ":N", stopped when the block ends
        ...

    tools/virtual_display.py COMMAND [ARG...]   # runs COMMAND with DISPLAY set, then stops

The server never resets: by default Xvfb resets when its last client disconnects, and a program
that connects just then (after the accessibility bus's launcher has looked at the display and
gone) is refused. A display that does not start within a few seconds is reported with what Xvfb
said, never waited for."""

import contextlib
import os
import select
import signal
import subprocess
import sys
import tempfile

START_SECONDS = 10


class DisplayFailed(Exception):
    pass


@contextlib.contextmanager
def virtual_display(screen="1280x800x24", dpi=None):
    read_end, write_end = os.pipe()
    command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
               "-noreset"] + (["-dpi", str(dpi)] if dpi else [])
    with tempfile.TemporaryFile() as log:
        try:
            # A session of its own: Ctrl+C in the terminal stops what runs on the display first,
            # and the display after it.
            xvfb = subprocess.Popen(command, pass_fds=[write_end], stdout=log, stderr=log,
                                    start_new_session=True)
        except FileNotFoundError:
            os.close(read_end)
            raise DisplayFailed("Xvfb is not installed") from None
        finally:
            os.close(write_end)
        try:
            yield ":" + _display_number(read_end, xvfb, log)
        finally:
            if xvfb.poll() is None:
                xvfb.terminate()
                xvfb.wait()


def _display_number(read_end, xvfb, log):
    """What Xvfb writes once it accepts connections; the reason when it does not start."""
    with os.fdopen(read_end, "rb") as numbers:
        ready, _, _ = select.select([numbers], [], [], START_SECONDS)
        number = numbers.readline().decode().strip() if ready else ""
    if number:
        return number
    if xvfb.poll() is None:
        xvfb.kill()
    xvfb.wait()
    log.seek(0)
    raise DisplayFailed(f"the virtual X display did not start: {_reason(log.read())}")


def _reason(said):
    """The line of Xvfb's output that says why: the one after "Fatal server error:", else the
    first."""
    lines = [line.removeprefix("(EE)").strip()
             for line in said.decode(errors="replace").splitlines()]
    lines = [line for line in lines if line]
    if "Fatal server error:" in lines[:-1]:
        return lines[lines.index("Fatal server error:") + 1]
    return lines[0] if lines else f"no display within {START_SECONDS} s"


def main(command):
    try:
        with virtual_display(dpi=96) as display:
            child = subprocess.Popen(command, env=dict(os.environ, DISPLAY=display))
            try:
                return child.wait()
            except KeyboardInterrupt:
                child.send_signal(signal.SIGINT)
                child.wait()
                return 130
    except DisplayFailed as failure:
        print(failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: virtual_display.py COMMAND [ARG...]")
    sys.exit(main(sys.argv[1:]))
