"""How far a series of events strays from the ideal grid that its first event starts:
first + k × period, k the event's beat counted from the first's; the period a series keeps, fitted
to it; and the nearest-rank percentile that every figure of the bench is taken with. Times in
nanoseconds, errors in microseconds, late positive."""

import dataclasses
import math
import statistics

# The drift is taken over this many events at the end.
DRIFT_EVENTS = 10
NS_PER_US = 1000
NS_PER_MS = 1_000_000


@dataclasses.dataclass
class GridFit:
    events: int = 0
    median_us: float = 0  # of |error|
    p99_us: float = 0  # of |error|
    # Where the grid stands at the end: the median signed error of the last events, so that one
    # late event is counted as the jitter it is and not as drift.
    drift_us: float = 0
    # Each event's signed error but the first's, which starts the grid.
    errors_us: list = dataclasses.field(default_factory=list)


def fit_to_grid(times_ns, period_ns, beats=None):
    """beats: each event's beat (beat_numbers); one event a beat when not given."""
    if len(times_ns) < 2:
        return GridFit(events=len(times_ns))
    beats = range(len(times_ns)) if beats is None else beats
    first, first_beat = times_ns[0], beats[0]
    errors = [
        (time - first - (beat - first_beat) * period_ns) / NS_PER_US
        for time, beat in zip(times_ns[1:], beats[1:])
    ]
    sizes = [abs(error) for error in errors]
    return GridFit(
        events=len(times_ns),
        median_us=percentile(sizes, 0.5),
        p99_us=percentile(sizes, 0.99),
        drift_us=percentile(errors[-DRIFT_EVENTS:], 0.5),
        errors_us=errors,
    )


def beat_numbers(times_ns, rough_period_ns):
    """Each event's beat, the first's 0: the one before's plus the gap between them in whole
    rough periods. So a missed event skips a beat and a doubled one shares its beat, without
    shifting the events after it; and as each gap is rounded on its own, a rough period a little
    off does not add up over the series."""
    beats = [0] if times_ns else []
    for earlier, later in zip(times_ns, times_ns[1:]):
        beats.append(beats[-1] + round((later - earlier) / rough_period_ns))
    return beats


def fitted_period_ns(times_ns, beats):
    """The slope of the least-squares line of time against beat: the period that the series
    keeps on the whole, which no single gap or late event decides. Needs two beats at least."""
    return statistics.linear_regression(beats, times_ns).slope


def percentile(values, fraction):
    """The smallest value that at least fraction of values do not exceed (nearest rank): the
    median of an even count is the lower middle one. 0 for no values."""
    if not values:
        return 0
    ordered = sorted(values)
    rank = math.ceil(fraction * len(ordered))
    return ordered[min(max(rank, 1), len(ordered)) - 1]
