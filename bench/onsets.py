#!/usr/bin/python3
"""What the on-screen observer's lines say about one watched window: when each lamp came on, how
the onsets stand against a beat's grid, and how long after each cause its effect was seen.

    bench/onsets.py LABEL PERIOD_MS LAMPS [--timer-period-ms MS] < OBSERVER_LINES

prints the figures of the window labelled LABEL as name=value lines: those that run-bench
tabulates for each on-screen run, here worked out again from lines that --lines kept. Its first
LAMPS spots are lamps, the next one a box that changes on each key; PERIOD_MS is the taps'
period. The lamps' timer keeps a period of its own: MS where it is known (a plain QTimer
display's interval), otherwise the one fitted to the onsets."""

import argparse
import bisect
import dataclasses
import math
import statistics
import sys

from grid_fit import NS_PER_MS, NS_PER_US, beat_numbers, fit_to_grid, fitted_period_ns, percentile

CONTROL = "control"  # the observer's own control window


@dataclasses.dataclass
class ImageLine:
    seen_ns: int
    lit: list  # spots differing from their first picture
    changed: list  # spots differing from the previous image


@dataclasses.dataclass
class ObserverLog:
    images: list = dataclasses.field(default_factory=list)  # of the window asked for
    keys: list = dataclasses.field(default_factory=list)  # sent to it
    paints: list = dataclasses.field(default_factory=list)  # of the control window
    controls: list = dataclasses.field(default_factory=list)  # control images seen


def parse_observer_log(lines, label):
    """Lines "KIND WINDOW NS FIELD...": the images of and keys to label, and the control
    window's paints and images."""
    log = ObserverLog()
    for line in lines:
        fields = line.split()
        if len(fields) < 3:
            continue
        kind, window, ns = fields[0], fields[1], int(fields[2])
        if kind == "image" and window == label:
            log.images.append(ImageLine(ns, indices(fields[4]), indices(fields[5])))
        elif kind == "image" and window == CONTROL:
            log.controls.append(ns)
        elif kind == "key" and window == label:
            log.keys.append(ns)
        elif kind == "paint" and window == CONTROL:
            log.paints.append(ns)
    return log


def indices(text):
    """ "0,4" or "-" for none."""
    return [int(part) for part in text.split(",") if part != "-"]


def lamp_onsets(images, lamp_count):
    """The moments a spot below lamp_count turned lit that was not lit in the image before."""
    onsets = []
    before = []
    for image in images:
        if any(lamp < lamp_count and lamp not in before for lamp in image.lit):
            onsets.append(image.seen_ns)
        before = image.lit
    return onsets


def changes(images, spot):
    """The moments of the images in which spot changed."""
    return [image.seen_ns for image in images if spot in image.changed]


def rough_period_ns(onsets):
    """The median gap between onsets (the upper one of an even count): near enough the timer's
    period to count its beats by, and not moved by a missed or late onset. Two onsets at least."""
    return statistics.median_high(later - earlier for earlier, later in zip(onsets, onsets[1:]))


def phase_errors_us(onsets, origin_ns, period_ns):
    """Each onset's signed distance from the nearest beat of origin + k × period, late positive;
    half way counts as early for the next beat."""
    errors = []
    for onset in onsets:
        error = (onset - origin_ns) % period_ns
        if 2 * error >= period_ns:
            error -= period_ns
        errors.append(error / NS_PER_US)
    return errors


def delays_us(causes, effects):
    """From each cause to the first effect at or after it and before the next cause; a cause
    with no such effect has none. Both in time order."""
    delays = []
    for cause, next_cause in zip(causes, [*causes[1:], math.inf]):
        at = bisect.bisect_left(effects, cause)
        if at < len(effects) and effects[at] < next_cause:
            delays.append((effects[at] - cause) / NS_PER_US)
    return delays


def figures(lines, label, period_ms, lamps, timer_period_ms=None):
    """The figures of one window, by name. Lamp onsets after the last key (and half the taps'
    period_ms) are the timer's: they are held against the grid of the first of them and against
    the tapped beat, the last key + k × the timer's own period, timer_period_ms where known."""
    log = parse_observer_log(lines, label)
    if not log.keys:
        raise ValueError(f"no key was sent to {label}")
    last_key = log.keys[-1]
    found = {}
    if lamps > 0:
        after_taps = last_key + period_ms * NS_PER_MS // 2
        timer_onsets = [onset for onset in lamp_onsets(log.images, lamps) if onset > after_taps]
        timer_period_ns = timer_period_ms and timer_period_ms * NS_PER_MS
        found.update(lamp_figures(timer_onsets, last_key, timer_period_ns))
    found.update(spread("key_to_box", delays_us(log.keys, changes(log.images, lamps))))
    found.update(spread("observer_lateness", delays_us(log.paints, log.controls)))
    return found


def lamp_figures(onsets, tapped_ns, timer_period_ns=None):
    """Against the timer's own period, timer_period_ns or else the one fitted to the onsets: the
    grid of its first onset, and the tapped beat's. A tapped tempo is whole BPM, so the timer's
    period can differ from the taps' (7 taps over 3501 ms are 119 BPM, a beat of 504 ms)."""
    if len(onsets) < 2:
        raise ValueError("fewer than two lamp onsets after the taps")
    beats = beat_numbers(onsets, timer_period_ns or rough_period_ns(onsets))
    if beats[-1] == 0:
        raise ValueError("the lamp onsets after the taps all fall on one beat")
    period_ns = timer_period_ns or fitted_period_ns(onsets, beats)
    fit = fit_to_grid(onsets, period_ns, beats)
    phases = phase_errors_us(onsets, tapped_ns, period_ns)
    return {
        "period_ms": period_ns / NS_PER_MS,
        "lamp_events": fit.events,
        "lamp_median_us": fit.median_us,
        "lamp_p99_us": fit.p99_us,
        "lamp_drift_us": fit.drift_us,
        "grid_errors_us": fit.errors_us,
        "phases_us": phases,
        "phase_median_us": percentile(phases, 0.5),
        "phase_abs_p99_us": percentile([abs(phase) for phase in phases], 0.99),
    }


def spread(prefix, values):
    return {
        f"{prefix}_count": len(values),
        f"{prefix}_median_us": percentile(values, 0.5),
        f"{prefix}_p99_us": percentile(values, 0.99),
        f"{prefix}_max_us": percentile(values, 1.0),
    }


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("label")
    parser.add_argument("period_ms", type=int)
    parser.add_argument("lamps", type=int)
    parser.add_argument(
        "--timer-period-ms",
        type=int,
        metavar="MS",
        help="the lamps' timer's own period, where it is known",
    )
    options = parser.parse_args()
    try:
        found = figures(
            sys.stdin, options.label, options.period_ms, options.lamps, options.timer_period_ms
        )
    except ValueError as error:
        sys.exit(f"onsets.py: {error}")
    for name, value in found.items():
        # Every value of a series, for a plot.
        shown = ",".join(f"{v:.1f}" for v in value) if isinstance(value, list) else f"{value:.3f}"
        print(f"{name}={shown}")


if __name__ == "__main__":
    main()
