#!/usr/bin/python3
"""What bench/web/lamp_timing.mjs saw of the beat lamps in Chromium: for each subject, tempo, run
and place of the beats in a frame, when each tapped beat's lamp reached the screen (the frames of
the DevTools screencast, stamped with the moment the browser shows them) and when the page set
its checked (the page's own stamps), against the beats tapped.

    node bench/web/lamp_timing.mjs build/web/site | bench/web_lamps.py

prints the figures of each measurement, then of each subject and tempo over all the places of
each run, in milliseconds: the phase of the screen's lamp to the tapped beat, the page's checked
to it, the lamp's timer to the subject's own grid (from when it took the press), checked to the
screen, the beats' lead on the next frame, the frame period fitted to the screen's frames and to
the page's, the screen's frames off the page's ticks at most, the lamps on screen that are the
page's, press to key in the page, the page's key to the subject's taking the press its grid
starts from, and the page's clock from the wall clock against a round trip's.

A lamp is in the first frame after its beat when the screen shows it within one frame period of
the beat: the frames are shown at the vsync ticks, and the first tick after the beat shows the
first frame that can hold it."""

import dataclasses
import math
import statistics
import sys

from grid_fit import beat_numbers, fitted_period_ns, percentile

# A lamp's centre lit against unlit: the checked circle's dot against its face.
MIN_CONTRAST = 64
# The beats measured end this long before the recording did: time for their lamp to show.
END_MARGIN_MS = 100


@dataclasses.dataclass
class Measurement:
    subject: str
    bpm: int
    run: int
    place: int
    period_ms: float = 0  # the beat period tapped
    origin: int = 0  # the press the subject's grid starts from
    tempo: str = "-"  # the program's tempo readout
    lead_ms: float = 0  # how long before a frame the driver placed the beats
    stopped_ms: float = 0
    clock: tuple = (0, 0, 0)  # offset from the wall clock, from a round trip, the trip
    presses: list = dataclasses.field(default_factory=list)  # sent
    keys: list = dataclasses.field(default_factory=list)  # (event stamp, handled) in the page
    frames: list = dataclasses.field(default_factory=list)  # times of the frames sampled
    sets: list = dataclasses.field(default_factory=list)  # (time, lamp, checked)
    screens: list = dataclasses.field(default_factory=list)  # (time shown, lamps' luminance)


def parse(lines):
    """The records of lamp_timing.mjs, "KIND SUBJECT BPM RUN PLACE FIELD...", by measurement in
    the order measured."""
    found = {}
    for line in lines:
        fields = line.split()
        if len(fields) < 5:
            continue
        kind, key, values = fields[0], (fields[1], *map(int, fields[2:5])), fields[5:]
        m = found.setdefault(key, Measurement(*key))
        if kind == "measured":
            m.period_ms, m.origin, m.tempo = float(values[0]), int(values[1]), values[2]
            m.lead_ms, m.stopped_ms = float(values[3]), float(values[4])
        elif kind == "clock":
            m.clock = tuple(map(float, values))
        elif kind == "press":
            m.presses.append(float(values[0]))
        elif kind == "key":
            m.keys.append((float(values[0]), float(values[1])))
        elif kind == "frame":
            m.frames.append(float(values[0]))
        elif kind == "set":
            m.sets.append((float(values[0]), int(values[1]), values[2] == "1"))
        elif kind == "screen":
            m.screens.append((float(values[0]), [int(value) for value in values[1:]]))
    return list(found.values())


def lit_lamps(screens):
    """Each frame's time and the lamps it shows lit: darker at the centre than half way between
    the lamp's darkest and lightest centre over the frames. A lamp whose centre never changes
    is never lit."""
    if not screens:
        return []
    lamps = range(len(screens[0][1]))
    darkest = [min(levels[lamp] for _, levels in screens) for lamp in lamps]
    lightest = [max(levels[lamp] for _, levels in screens) for lamp in lamps]
    return [
        (
            time,
            {
                lamp
                for lamp in lamps
                if lightest[lamp] - darkest[lamp] >= MIN_CONTRAST
                and 2 * levels[lamp] < darkest[lamp] + lightest[lamp]
            },
        )
        for time, levels in screens
    ]


def screen_onsets(frames):
    """(time, lamp) of each lamp a frame shows lit that the frame before did not."""
    onsets = []
    before = set()
    for time, lit in frames:
        onsets.extend((time, lamp) for lamp in sorted(lit - before))
        before = lit
    return onsets


def set_onsets(sets):
    """(time, lamp) of each lamp checked that was not the one checked: the lamps are radio
    buttons, one lit at a time, so checking one clears the other without a set of its own."""
    onsets = []
    current = None
    for time, lamp, checked in sets:
        if checked and lamp != current:
            onsets.append((time, lamp))
            current = lamp
        elif not checked and lamp == current:
            current = None
    return onsets


def tempo_taken(m):
    """Whether the subject's beat is the one tapped: the program's tempo read from the taps is the
    tempo tapped (a baseline is told its period)."""
    return m.subject != "program" or m.tempo == str(m.bpm)


def tapped_beats(m):
    """The beats of the subject's grid, its origin press + k × the period tapped, from half a
    period after the last press (the lamps its timer lights) to the end of the recording."""
    origin, last = m.presses[m.origin], m.presses[-1]
    beats = []
    k = 1
    while origin + k * m.period_ms < m.stopped_ms - END_MARGIN_MS:
        if origin + k * m.period_ms > last + m.period_ms / 2:
            beats.append(origin + k * m.period_ms)
        k += 1
    return beats


def first_onsets(beats, onsets, period_ms):
    """Each beat's onset: the first from a quarter period before it to three quarters after it,
    None where there is none."""
    found = []
    for beat in beats:
        near = [
            onset for onset in onsets if beat - period_ms / 4 <= onset[0] < beat + 3 * period_ms / 4
        ]
        found.append(near[0] if near else None)
    return found


def frame_grid(times, rough_ms):
    """(the first tick, the period) of the least-squares line through frame times, counted in
    frames of the rough period: first over the first second, then over all of them, so that a
    long gap is counted with a period already close."""

    def fit(series, period):
        frames = beat_numbers(series, period)
        slope = fitted_period_ns(series, frames)
        first = statistics.fmean(t - n * slope for t, n in zip(series, frames))
        return first, slope

    early = [t for t in times if t < times[0] + 1000]
    _, period = fit(early, rough_ms) if len(early) > 2 else (0, rough_ms)
    return fit(times, period)


def next_tick(grid, time):
    """The first tick of grid at or after time."""
    first, period = grid
    return first + math.ceil((time - first) / period) * period


def nearest_tick(grid, time):
    first, period = grid
    return first + round((time - first) / period) * period


def spread(prefix, values):
    return {
        f"{prefix}_median_ms": percentile(values, 0.5),
        f"{prefix}_p99_ms": percentile(values, 0.99),
    }


def figures(m):
    """One measurement's figures, by name; phases are late positive, from the tapped beat, and
    the lists they are taken from end in _ms."""
    page_grid = frame_grid(
        m.frames, statistics.median(b - a for a, b in zip(m.frames, m.frames[1:]))
    )
    screen = lit_lamps(m.screens)
    # The screencast's first frame is the page as it stood when the screencast started, not a
    # frame drawn at a tick.
    drawn = [time for time, _ in screen[1:]]
    frame_ms = frame_grid(drawn, page_grid[1])[1]
    beats = tapped_beats(m)
    shown = first_onsets(beats, screen_onsets(screen), m.period_ms)
    checked = first_onsets(beats, set_onsets(m.sets), m.period_ms)
    lists = {
        "phase_ms": [onset[0] - beat for beat, onset in zip(beats, shown) if onset],
        "checked_ms": [onset[0] - beat for beat, onset in zip(beats, checked) if onset],
    }
    # Against the subject's own grid, from when it took the press: its timer's own lateness.
    start = own_start(m)
    taken = start - m.presses[m.origin] if start is not None else math.nan
    lists["timer_late_ms"] = [phase - taken for phase in lists["checked_ms"]]
    first = sum(0 <= phase < frame_ms for phase in lists["phase_ms"])
    found = {
        "beats": len(beats),
        "missing": shown.count(None),
        "first_frame": first,
        "first_frame_share": first / len(beats) if beats else 0,
        "frame_ms": frame_ms,
        "page_frame_ms": page_grid[1],
        "lead_ms": percentile([next_tick(page_grid, beat) - beat for beat in beats], 0.5),
        **lists,
    }
    for name, values in lists.items():
        found.update(spread(name.removesuffix("_ms"), values))
    found.update(agreement(shown, checked))
    # Where the screen's frames stand among the page's: on the same ticks.
    found["screen_off_tick_max_ms"] = percentile(
        [abs(time - nearest_tick(page_grid, time)) for time in drawn], 1.0
    )
    found.update(spread("press_to_key", press_delays(m)))
    # From the page's listener to the subject's taking the press its grid starts from.
    key = handled(m, m.presses[m.origin])
    found["key_to_start_ms"] = start - key if start is not None else math.nan
    # The page's clock read from the wall clock, against a round trip's reading of it.
    found["clock_gap_ms"] = abs(m.clock[0] - m.clock[1])
    return found


def agreement(shown, checked):
    """How the screen's onsets stand to the page's, beat by beat: the same lamp, and how long
    after its checked the screen showed it."""
    both = [(seen, made) for seen, made in zip(shown, checked) if seen and made]
    return {
        "lamps_agree": sum(seen[1] == made[1] for seen, made in both),
        "seen_and_checked": len(both),
        **spread("checked_to_screen", [seen[0] - made[0] for seen, made in both]),
    }


def handled(m, press):
    """When the page's first listener had the key of a press sent: the first key event stamped
    after it; None for none."""
    keys = [handled for event, handled in m.keys if event >= press]
    return keys[0] if keys else None


def press_delays(m):
    """From each press sent to the page's handling of its key."""
    return [handled(m, press) - press for press in m.presses if handled(m, press) is not None]


def own_start(m):
    """When the subject took the press its grid starts from: its first lamp set once the page
    had that press's key (the program lights the first lamp again, the baseline starts it);
    None for none."""
    key = handled(m, m.presses[m.origin])
    sets = [time for time, _, _ in m.sets if key is not None and time >= key]
    return sets[0] if sets else None


def over_the_frame(measurements):
    """The figures of measurements pooled, all their beats together: over the places of a run's
    beats in a frame, what taps that fall anywhere in a frame see."""
    found = [figures(m) for m in measurements]
    beats = sum(f["beats"] for f in found)
    pooled = {
        "beats": beats,
        "first_frame_share": sum(f["first_frame"] for f in found) / beats if beats else 0,
        "frame_ms": statistics.median(f["frame_ms"] for f in found),
    }
    for name in ("phase", "checked", "timer_late"):
        pooled.update(spread(name, [value for f in found for value in f[f"{name}_ms"]]))
    return pooled


# Each measurement's row: a heading and the figure under it, first-frame shares in per cent.
COLUMNS = (
    ("beats", "beats"),
    ("first %", "first_frame_share"),
    ("phase", "phase_median_ms"),
    ("p99", "phase_p99_ms"),
    ("checked", "checked_median_ms"),
    ("p99", "checked_p99_ms"),
    ("timer", "timer_late_median_ms"),
    ("p99", "timer_late_p99_ms"),
    ("to screen", "checked_to_screen_median_ms"),
    ("lead", "lead_ms"),
    ("frame", "frame_ms"),
    ("rAF frame", "page_frame_ms"),
    ("off tick", "screen_off_tick_max_ms"),
    ("agree", "lamps_agree"),
    ("of", "seen_and_checked"),
    ("key", "press_to_key_median_ms"),
    ("p99", "press_to_key_p99_ms"),
    ("taken", "key_to_start_ms"),
    ("clock", "clock_gap_ms"),
)
POOLED = COLUMNS[:8]


def cell(name, value):
    if name == "first_frame_share":
        return f"{100 * value:.1f}"
    return str(value) if isinstance(value, int) else f"{value:.2f}"


def print_table(header, rows):
    widths = [max(len(str(row[i])) for row in [header, *rows]) for i in range(len(header))]
    for row in [header, *rows]:
        print("  ".join(str(text).rjust(width) for text, width in zip(row, widths)))


def main():
    measurements = parse(sys.stdin)
    names = ("subject", "BPM", "run")
    rows = []
    for m in measurements:
        found = figures(m)
        rows.append(
            [
                m.subject,
                m.bpm,
                m.run,
                m.place,
                m.tempo,
                *(cell(name, found[name]) for _, name in COLUMNS),
            ]
        )
    print_table([*names, "place", "tempo", *(title for title, _ in COLUMNS)], rows)
    runs = {}
    for m in filter(tempo_taken, measurements):
        runs.setdefault((m.subject, m.bpm, m.run), []).append(m)
    rows = [
        [*key, *(cell(name, found[name]) for _, name in POOLED)]
        for key, found in ((key, over_the_frame(group)) for key, group in runs.items())
    ]
    print(
        "\nOver the frame, each run's places pooled (without the program's taps read as another"
        " tempo):"
    )
    print_table([*names, *(title for title, _ in POOLED)], rows)


if __name__ == "__main__":
    main()
