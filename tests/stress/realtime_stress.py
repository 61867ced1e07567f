#!/usr/bin/python3
"""Kadenzo under load in real time, on a virtual X display: Enter held down with key auto-repeat
for 30 s, then the beat display at a tempo of 0 (its 10 ms timer) and at 60000 BPM for 60 s each.
Throughout, a click on Reset must take effect within 100 ms (plus what the machine kept the
program, the display and the test waiting for a core; see tests/e2e/realtime.py), the program
must stay under 20 % of one core while the fast timer runs, grow by less than 1 MB once every
path has run once, and show no message box.

    tests/stress/run-realtime-stress build/dev/src/ui/kadenzo

Prints a line per figure and exits non-zero if a target is missed."""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from desktop_session import Atspi, Failure, check, descendants, run_session  # noqa: E402
from realtime import Verdict, Witness, check_in_real_time  # noqa: E402
from session_checks import wait_until, xdotool  # noqa: E402

# The longest a click on Reset may take to show, on a machine that keeps nobody waiting.
RESET_SECONDS = 0.1

TICKS = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def resident_kb(pid):
    return int(open(f"/proc/{pid}/statm").read().split()[1]) * PAGE_KB


def reset_latency(window):
    """Clicks Reset and waits for the tempo box to show 0; the seconds that took."""
    window.click(Atspi.Role.PUSH_BUTTON, "リセット")
    start = time.monotonic()
    while window.box_text("ビート") != "0" or window.box_text("テンポ") != "0":
        if time.monotonic() - start > 2:
            raise Failure("Reset did not take effect within 2 s")
        time.sleep(0.002)
    return time.monotonic() - start


def check_reset_in_time(window, pid, what):
    """Reset takes effect within RESET_SECONDS and what the machine kept the program, the display
    and the test waiting; a second try measures two fresh presses first."""

    def attempt(retry):
        if retry:
            window.desktop.keys("Return")
            # Tapped in real time: the two presses are a beat of 200 BPM apart.
            time.sleep(0.3)
            window.desktop.keys("Return")
            wait_until(lambda: window.box_text("ビート") == "1", "two presses to count a beat")
        with Witness(pid) as witness:
            latency = reset_latency(window)
        waited = witness.waited_ms / 1000
        return Verdict(
            latency < RESET_SECONDS + waited,
            f"{what}, Reset took effect in {latency * 1000:.0f} ms (waits up to "
            f"{witness.waited_ms:.1f} ms)",
            f"the machine kept them waiting {witness.waited_ms:.0f} ms"
            if waited > RESET_SECONDS
            else None,
        )

    check_in_real_time(attempt)


def no_message_box(application):
    alerts = [n for n in descendants(application) if n.get_role() == Atspi.Role.ALERT]
    check(not alerts, "no message box appeared")


def run_display_at(window, pid, tempo, seconds):
    window.type_tempo(tempo)
    window.click(Atspi.Role.PUSH_BUTTON, "テンポを設定")
    cpu_before, wall_before = cpu_seconds(pid), time.monotonic()
    # The time over which the program's share of a core is measured.
    time.sleep(seconds)
    share = (cpu_seconds(pid) - cpu_before) / (time.monotonic() - wall_before)
    check(share < 0.20, f"tempo {tempo}: {share * 100:.1f} % of one core over {seconds} s")
    no_message_box(window.frame)
    check_reset_in_time(window, pid, f"tempo {tempo}")


def stress(app, application, window):
    window.choose_signature(3)
    # Every path once before memory is counted: menus, manual entry, lamps, the meter.
    run_display_at(window, app.pid, "120", 2)
    rss_before = resident_kb(app.pid)

    subprocess.run(["xset", "r", "on"], check=False)
    xdotool("keydown", "Return")
    # Held down for its time: what auto-repeat makes of it is measured.
    time.sleep(30)
    xdotool("keyup", "Return")
    beats = int(window.box_text("ビート"))
    check(beats > 100, f"Enter held for 30 s: {beats} presses measured by auto-repeat")
    check_reset_in_time(window, app.pid, "after the held key")

    run_display_at(window, app.pid, "0", 60)
    run_display_at(window, app.pid, "60000", 60)
    growth = resident_kb(app.pid) - rss_before
    check(growth < 1024, f"resident memory grew by {growth} KB after the warm-up")
    no_message_box(application)


if __name__ == "__main__":
    options = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    options.add_argument("program")
    sys.exit(run_session(options.parse_args().program, stress))
