"""What the end-to-end tests of both backends share: a check that stops the run at the first
failure, real input through XTest (xdotool) unless told otherwise, and the checks of tapping and
of the lamps' grid."""

import subprocess
import time


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press_enter():
    xdotool("key", "Return")


def press_every(seconds, count, press):
    """press(), count times, on a grid of seconds."""
    start = time.monotonic()
    for k in range(count):
        time.sleep(max(0.0, start + k * seconds - time.monotonic()))
        press()


def check_period(changes, period, what):
    """The lamps light on a grid of period: on average to within 10 ms, each to within 60 ms of
    the one before (the change can be seen late on a loaded machine). changes: (seconds, lamp)."""
    times = [when for when, _ in changes]
    gaps = [b - a for a, b in zip(times, times[1:])]
    shown = [round(gap * 1000) for gap in gaps]
    check(len(gaps) >= 3, f"{what}: at least four lamps seen ({shown} ms)")
    mean = (times[-1] - times[0]) / len(gaps)
    check(abs(mean - period) < 0.01 and all(abs(gap - period) < 0.06 for gap in gaps),
          f"{what} ({shown} ms, {mean * 1000:.0f} on average)")


def check_presses_every_500_ms(read_boxes, press=press_enter):
    """Eight presses of Enter (press()) 500 ms apart, then what the window reads: read_boxes()
    gives the texts of the beats, tempo and interval boxes."""
    press_every(0.5, 8, press)
    time.sleep(0.2)
    beats, tempo, interval = read_boxes()
    check(beats == "7", "8 presses are 7 measured beats")
    check(119 <= int(tempo) <= 121, f"a press every 500 ms is 119 to 121 BPM ({tempo})")
    check(495 <= int(interval) <= 505, f"and an interval of 495 to 505 ms ({interval})")
