"""What the user sees, measured from outside: the real program and plain Qt displays watched on
the bench's X display by kadenzo-observer, which stamps each damage event as it reads it and reads
the lamps' pixels back. Used by run-bench.

Taps come from the observer through XTest on an absolute timer, 100 µs short of the beat: the
program stamps presses with a whole-millisecond tick and truncates the tempo to whole BPM, so taps
of exactly 500 ms that straddle a tick can measure 119 BPM (7 intervals in 3501 ms) and a beat of
504 ms. A little short, they always measure the tempo asked for."""

import contextlib
import os
import subprocess
import time

LAMPS = 4
TAPS = 8
TAPS_FROM_MS = 1500  # after the observer's start: time to choose "4/x" first
TAP_SHORT_US = 100
KEY_PRESSES = 40
KEY_INTERVAL_MS = 125  # 8 presses a second, for Return to the beat count's box
DISPLAYS = ("QTimer default", "QTimer precise")
BUSY_LOOP = ["python3", "-c", "while True: pass"]
REALTIME_PRIORITY = 50
FIRST_FRAME_S = 0.5  # SCHED_FIFO, as a desktop compositor's output thread


def parse_values(output, what):
    values = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
    if not values:
        raise SystemExit(f"{what} reported nothing")
    return values


class OnScreen:
    def __init__(self, build_dir, env, lines_dir=None):
        self.tools = {name: os.path.join(build_dir, "bench", *path) for name, path in (
            ("observer", ("observer", "kadenzo-observer")), ("onsets", ("kadenzo-onsets",)),
            ("baseline", ("kadenzo-baseline-lamps",)), ("probes", ("kadenzo-bench",)))}
        self.program = os.path.join(build_dir, "src", "ui", "kadenzo")
        self.env = env
        self.lines_dir = lines_dir
        self.layout = None
        # Set while the cores are busy: the observer, the measuring instrument, then runs at
        # real-time priority, so that its own lateness is not what is measured.
        self.observer_priority = []

    def available(self):
        return all(os.access(path, os.X_OK) for path in [self.program, *self.tools.values()])

    def lamps(self, subject, bpm, seconds, name):
        """Lamp onsets of subject ("program" or one of DISPLAYS) tapped to bpm in "4/x"."""
        taps = {"keys": TAPS, "interval_us": 60_000_000 // bpm - TAP_SHORT_US}
        if subject == "program":
            return self.program_run(bpm, seconds, taps, name, choose_four_beats=True)
        kind = subject.split()[-1]
        return self.display_run(kind, bpm, seconds, taps, name)

    def keys(self, subject, name):
        """Return to the beat count's box: the program (no signature chosen) or the box alone."""
        keys = {"keys": KEY_PRESSES, "interval_us": KEY_INTERVAL_MS * 1000}
        seconds = (TAPS_FROM_MS + KEY_PRESSES * KEY_INTERVAL_MS) // 1000 + 2
        if subject == "program":
            return self.program_run(120, seconds, keys, name, choose_four_beats=False)
        return self.display_run("box", 120, seconds, keys, name)

    def program_run(self, bpm, seconds, keys, name, choose_four_beats):
        if self.layout is None:
            output = subprocess.run([self.tools["probes"], "layout"], env=self.env, timeout=30,
                                    capture_output=True, text=True).stdout
            self.layout = parse_values(output, "kadenzo-bench layout")
        process = subprocess.Popen([self.program], env=self.env, stderr=subprocess.DEVNULL)
        try:
            window = self.run_quietly("xdotool", "search", "--sync", "--onlyvisible", "--name",
                                      "^Kadenzo$").split()[0]
            # Mapped is not yet drawn: the observer's unlit pictures are taken after the first
            # frame, about 0.1 s after the map here.
            time.sleep(FIRST_FRAME_S)
            if choose_four_beats:
                return self.observe("kadenzo", window, self.layout, bpm, seconds, keys, name,
                                    lambda: self.choose_four_beats(window))
            box_alone = {"beats": self.layout["beats"]}
            return self.observe("kadenzo", window, box_alone, bpm, seconds, keys, name, None)
        finally:
            process.terminate()
            process.wait()

    def display_run(self, kind, bpm, seconds, keys, name):
        title = f"baseline {kind}"
        command = [self.tools["baseline"], bpm, kind, title, 20, 20]
        process = subprocess.Popen(list(map(str, command)), env=self.env, text=True,
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            layout = {}
            for line in process.stdout:
                key, _, value = line.strip().partition("=")
                layout[key] = value
                if key == "ready":
                    break
            return self.observe("baseline", title, layout, bpm, seconds, keys, name, None)
        finally:
            process.terminate()
            process.wait()

    def choose_four_beats(self, window):
        """Opens the time-signature list by its arrow and moves down to "4/x", as a user does."""
        position = self.run_quietly("xdotool", "getwindowgeometry", window)
        left, top = map(int, position.split("Position: ")[1].split()[0].split(","))
        x, y, width, height = rect(self.layout["time_signature"])
        self.run_quietly("xdotool", "mousemove", left + x + width - 4, top + y + height // 2,
                         "click", 1)
        time.sleep(0.3)
        self.run_quietly("xdotool", "key", "Down", "Down", "Down", "Return")

    def observe(self, label, window, layout, bpm, seconds, keys, name, before_keys):
        """Runs the observer on window with its lamps' centres (those layout has) and its beat
        box as spots; before_keys runs once the spots' first pictures are taken."""
        lamps = [centre(rect(layout[f"lamp{n}"])) for n in range(1, LAMPS + 1)
                 if f"lamp{n}" in layout]
        period_ms = 60_000 // bpm
        command = [*self.observer_priority, self.tools["observer"], "--seconds", seconds,
                   "--window", f"{label}={window}"]
        for spot in [*lamps, rect(layout["beats"])]:
            command += ["--spot", ",".join(map(str, spot))]
        command += ["--keys", keys["keys"], "--key-start-ms", TAPS_FROM_MS,
                    "--key-interval-us", keys["interval_us"],
                    "--control-period-ms", period_ms, "--control-offset-ms", period_ms // 2]
        observer = subprocess.Popen(list(map(str, command)), env=self.env, text=True,
                                    stdout=subprocess.PIPE)
        lines = []
        for line in observer.stdout:
            lines.append(line)
            if line.startswith("start "):
                break
        if before_keys:
            before_keys()
        rest, _ = observer.communicate(timeout=seconds + 30)
        if observer.returncode != 0:
            raise SystemExit(f"kadenzo-observer failed on {name}")
        lines = "".join(lines) + rest
        if self.lines_dir:
            with open(os.path.join(self.lines_dir, name + ".txt"), "w") as kept:
                kept.write(lines)
        analysed = subprocess.run([self.tools["onsets"], label, str(period_ms), str(len(lamps))],
                                  input=lines, text=True, capture_output=True)
        if analysed.returncode != 0:
            raise SystemExit(f"kadenzo-onsets on {name}: {analysed.stderr.strip()}")
        return parse_values(analysed.stdout, f"kadenzo-onsets on {name}")

    def run_quietly(self, *command):
        return subprocess.run(list(map(str, command)), env=self.env, check=True,
                              capture_output=True, text=True).stdout


@contextlib.contextmanager
def saturated_cores(onscreen, display_server_pid):
    """A busy loop on every core, and the display server and the observer at real-time priority
    (the server as a desktop compositor's output thread is); yields whether it was granted. The
    measured program and displays keep the normal priority."""
    loops = [subprocess.Popen(BUSY_LOOP) for _ in range(os.cpu_count() or 1)]
    realtime = ["chrt", "-f", str(REALTIME_PRIORITY)]
    try:
        granted = subprocess.run(["chrt", "-a", "-f", "-p", str(REALTIME_PRIORITY),
                                  str(display_server_pid)],
                                 capture_output=True).returncode == 0
        onscreen.observer_priority = realtime if granted else []
        yield granted
    finally:
        onscreen.observer_priority = []
        for loop in loops:
            loop.kill()
            loop.wait()
        subprocess.run(["chrt", "-a", "-o", "-p", "0", str(display_server_pid)],
                       capture_output=True)


def display_server_pid():
    """The Xvfb this process started."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                comm, fields = stat.read().rsplit(")", 1)
        except OSError:
            continue
        if comm.endswith("(Xvfb") and int(fields.split()[1]) == os.getpid():
            return int(entry)
    raise SystemExit("the bench's Xvfb is not found among its children")


def rect(text):
    return tuple(int(value) for value in text.split(","))


def centre(box):
    """The middle quarter of a lamp's indicator, inside the disc drawn when it is lit."""
    x, y, width, height = box
    return (x + width * 3 // 8, y + height * 3 // 8, max(1, width // 4), max(1, height // 4))
