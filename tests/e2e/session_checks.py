"""What the end-to-end tests of both backends share: a check that stops the run at the first
failure, a wait for a state with a deadline, real input through XTest (xdotool) unless told
otherwise, and the checks of tapping and of the lamps' grid, held against what the driver really
did (realtime.py)."""

import subprocess
import time

from realtime import Failure, Verdict, Witness, check_in_real_time

# From a key event reaching the display server to the program's handler reading the tick, on a
# machine that keeps nobody waiting; the time the machine kept them waiting comes on top.
DELIVERY_MS = 10
# Tapped tempos that the presses' spans leave open beyond this say nothing of the measurement.
OPEN_BPM = 4
# A change on screen reaches the observer this late or earlier on a machine that keeps nobody
# waiting.
SEEN_LATE_MS = 60
# How long an action may take to show on a loaded machine, and how often the tests look for it.
STATE_SECONDS = 10
LOOK_EVERY_SECONDS = 0.05


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def look_until(look, seconds=STATE_SECONDS):
    """look()'s first true answer, asked every LOOK_EVERY_SECONDS; its last, false, answer once
    seconds have passed. For a state that a check then judges with what it shows."""
    deadline = time.monotonic() + seconds
    while not (answer := look()) and time.monotonic() < deadline:
        time.sleep(LOOK_EVERY_SECONDS)
    return answer


def wait_until(look, what, seconds=STATE_SECONDS):
    """look()'s first true answer; a failure that says what was waited for (what: the state, as
    "the About box shows") once seconds have passed without one."""
    answer = look_until(look, seconds)
    if not answer:
        raise Failure(f"waited {seconds} s for {what}")
    return answer


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def mean_tempo(count, elapsed_ms):
    """The program's rule: count beats in elapsed ms, truncated to whole BPM."""
    return int(count / elapsed_ms * 60000)


def beat_interval(tempo):
    return int(60 / tempo * 1000)


def judge_presses(spans, waited_ms, readout):
    """Whether the readout (beats, tempo, interval) is what the program must show for presses
    known to lie in spans (earliest, latest ms), stamped by it up to DELIVERY_MS + waited_ms
    after they reached the display server."""
    beats, tempo, interval = (int(text) for text in readout)
    late = DELIVERY_MS + waited_ms
    count = len(spans) - 1
    longest = spans[-1][1] + late - spans[0][0]
    shortest = spans[-1][0] - (spans[0][1] + late)
    slowest, fastest = mean_tempo(count, longest), mean_tempo(count, max(shortest, 1))
    gaps = [round(b[0] - a[0]) for a, b in zip(spans, spans[1:])]
    what = (
        f"{len(spans)} presses ({gaps} ms apart, the machine kept them waiting up to "
        f"{waited_ms:.1f} ms) are {count} beats at {slowest} to {fastest} BPM, an interval of "
        f"{beat_interval(fastest)} to {beat_interval(slowest)} ms "
        f"({beats}, {tempo} BPM, {interval} ms)"
    )
    passed = beats == count and slowest <= tempo <= fastest and interval == beat_interval(tempo)
    unclear = None
    if fastest - slowest > OPEN_BPM:
        unclear = f"the presses' times leave {slowest} to {fastest} BPM open"
    return Verdict(passed, what, unclear)


def check_presses_every_500_ms(read_boxes, presses, reset, program_pid):
    """Eight presses 500 ms apart (presses(seconds, count) sends them and returns their spans),
    then what the window reads once it counts their beats (or has had the time to): read_boxes()
    gives the texts of the beats, tempo and interval boxes. reset() starts over before a second
    try."""

    def attempt(retry):
        if retry:
            reset()
        with Witness(program_pid) as witness:
            spans = presses(0.5, 8)
        # The last press may still be on its way to the program.
        look_until(lambda: read_boxes()[0] == str(len(spans) - 1))
        return judge_presses(spans, witness.waited_ms, read_boxes())

    check_in_real_time(attempt)


def judge_period(changes, period, waited_ms, what):
    """Whether changes (seconds, lamp) seen by an observer kept waiting up to waited_ms fall on a
    grid of period: on average to within 10 ms, each to within SEEN_LATE_MS of the one before,
    both widened by the wait. A wait that lets a gap stray half a period says nothing."""
    times = [when for when, _ in changes]
    gaps = [b - a for a, b in zip(times, times[1:])]
    shown = [round(gap * 1000) for gap in gaps]
    late = waited_ms / 1000
    each = SEEN_LATE_MS / 1000 + late
    unclear = (
        f"the observer and the program were kept waiting up to {waited_ms:.0f} ms"
        if each >= period / 2
        else None
    )
    if len(gaps) < 3:
        return Verdict(False, f"{what}: at least four lamps seen ({shown} ms)", unclear)
    mean = (times[-1] - times[0]) / len(gaps)
    passed = abs(mean - period) < 0.01 + late / len(gaps) and all(
        abs(gap - period) < each for gap in gaps
    )
    return Verdict(
        passed,
        f"{what} ({shown} ms, {mean * 1000:.0f} on average, " f"waits up to {waited_ms:.1f} ms)",
        unclear,
    )


def check_period(observe, period, what, program_pid):
    """The lamps light on a grid of period (s): observe(retry) returns the (seconds, lamp) of the
    changes it saw; a second look watches the lamps go on."""

    def attempt(retry):
        with Witness(program_pid) as witness:
            changes = observe(retry)
        return judge_period(changes, period, witness.waited_ms, what)

    check_in_real_time(attempt)
