"""The on-screen figures as a picture: for each tempo (and the run with the cores busy), the
lamp onsets' error against their own grid and their phase against the tapped beat, of the
program (and its Windows build and the plain Win32 dialogs under Wine, when measured) and the
plain QTimer displays side by side, every run pooled."""

SUBJECTS = {
    "program": "program",
    "program under Wine": "Wine",
    "plain dialog under Wine": "dialog",
    "plain dialog with program's lamps under Wine": "dialog,\nlamps",
    "QTimer default": "default",
    "QTimer precise": "precise",
}
TITLES = {
    "lamps": "",
    "loaded": ", cores busy",
    "loaded, server normal": ",\ncores busy, server not real-time",
}
ROWS = (("grid_errors_us", "onset − own grid (ms)"), ("phases_us", "onset − tapped beat (ms)"))


def plot(found, path):
    """Writes the picture to path; says what it did."""
    try:
        import matplotlib

        matplotlib.use("Agg")
        import matplotlib.pyplot as pyplot
    except ImportError:
        return "python3-matplotlib is not installed: no plot"
    columns = [key for key in found if key[0] in TITLES and key[1] == "program"]
    if not columns:
        return "no run of the program on Linux: no plot"
    figure, axes = pyplot.subplots(
        len(ROWS), len(columns), squeeze=False, figsize=(3.2 * len(columns), 7), sharey="row"
    )
    for column, (measure, _, bpm) in enumerate(columns):
        title = f"{bpm} BPM{TITLES[measure]}"
        for row, (name, label) in enumerate(ROWS):
            axis = axes[row][column]
            shown = [subject for subject in SUBJECTS if (measure, subject, bpm) in found]
            pooled = [pooled_ms(found[(measure, subject, bpm)], name) for subject in shown]
            axis.boxplot(pooled, whis=(1, 99), showfliers=True, flierprops={"markersize": 2})
            axis.set_xticks(range(1, len(shown) + 1), [SUBJECTS[subject] for subject in shown])
            axis.set_yscale("symlog", linthresh=1)
            axis.grid(axis="y", alpha=0.3)
            if row == 0:
                axis.set_title(title)
            if column == 0:
                axis.set_ylabel(label)
    figure.suptitle("Lamp onsets seen on screen (whiskers: 1st and 99th percentile)")
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    return f"plot written to {path}"


def pooled_ms(runs, name):
    return [value / 1000 for run in runs for value in run[name]]
