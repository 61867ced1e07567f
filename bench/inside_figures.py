"""The figures of the probes inside the program (kadenzo-bench), from the stamps they print:
the lamps' and the plain QTimer's fit to their beat's grid, and the press stamp delays."""

from grid_fit import NS_PER_MS, fit_to_grid
from probe_lines import parse_records, parse_values

TICK_WRAP = 1 << 32


def lamp_fits(output, what):
    """ "lamp" and "baseline": each against the grid of its first stamp, with the beat period
    the program ran its lamps with."""
    period_ns = int(parse_values(output, what)["period_ms"]) * NS_PER_MS
    return {
        kind: fit_to_grid([int(ns) for ns, in parse_records(output, kind)], period_ns)
        for kind in ("lamp", "baseline")
    }


def press_delays_ms(output, what):
    """From each Return key event's own stamp to the tick that its Beat press read."""
    delays = [tick_difference(int(tick), int(key)) for key, tick in parse_records(output, "press")]
    if not delays:
        raise SystemExit(f"{what} reported no press")
    return delays


def tick_difference(later, earlier):
    """later − earlier of two 32-bit millisecond counts, across their wrap too."""
    return (later - earlier + TICK_WRAP // 2) % TICK_WRAP - TICK_WRAP // 2
