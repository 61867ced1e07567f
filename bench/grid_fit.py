"""How far a series of events strays from the ideal grid that its first event starts:
first + k × period; and the nearest-rank percentile that every figure of the bench is taken with.
Times in nanoseconds, errors in microseconds, late positive."""

import dataclasses
import math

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


def fit_to_grid(times_ns, period_ns):
    if len(times_ns) < 2:
        return GridFit(events=len(times_ns))
    first = times_ns[0]
    errors = [(time - first - k * period_ns) / NS_PER_US
              for k, time in enumerate(times_ns[1:], start=1)]
    sizes = [abs(error) for error in errors]
    return GridFit(events=len(times_ns), median_us=percentile(sizes, 0.5),
                   p99_us=percentile(sizes, 0.99),
                   drift_us=percentile(errors[-DRIFT_EVENTS:], 0.5), errors_us=errors)


def percentile(values, fraction):
    """The smallest value that at least fraction of values do not exceed (nearest rank): the
    median of an even count is the lower middle one. 0 for no values."""
    if not values:
        return 0
    ordered = sorted(values)
    rank = math.ceil(fraction * len(ordered))
    return ordered[min(max(rank, 1), len(ordered)) - 1]
