"""What the user sees, measured from outside: the real program and plain Qt displays watched on
the bench's X display by kadenzo-observer, which stamps each damage event as it reads it and reads
the lamps' pixels back. Used by run-bench.

Taps come from the observer through XTest on an absolute timer, 100 µs short of the beat: the
program stamps presses with a whole-millisecond tick and truncates the tempo to whole BPM, so taps
of exactly 500 ms that straddle a tick can measure 119 BPM (7 intervals in 3501 ms) and a beat of
504 ms. A little short, they always measure the tempo asked for."""

import contextlib
import dataclasses
import json
import os
import re
import subprocess
import threading
import time

import onsets
from probe_lines import parse_values, read_until_ready
from proc_figures import Sample, wine_process_pid, wineserver_pid

LAMPS = 4
TAPS = 8
TAPS_FROM_MS = 1500  # after the observer's start: time to choose "4/x" first
TAP_SHORT_US = 100
KEY_PRESSES = 40
KEY_INTERVAL_MS = 125  # 8 presses a second, for Return to the beat count's box
DISPLAYS = ("QTimer default", "QTimer precise")
WINE = "program under Wine"
PLAIN_DIALOG = "plain dialog under Wine"
PLAIN_DIALOG_LAMPS = "plain dialog with program's lamps under Wine"
PLAIN_DIALOG_TEMPLATE = "plain dialog on program's template under Wine"
TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools")
BUSY_LOOP = ["python3", "-c", "while True: pass"]
REALTIME_PRIORITY = 50  # SCHED_FIFO, as a desktop compositor's output thread
FIRST_FRAME_S = 0.5
WIN32_RADIO_SIZE = 13  # the system's radio circle, at the left of its button, centred upright
# A Wine subject's own figures: its threads' wake-ups and its CPU time over this window of lamps,
# from a second after the last tap.
METER_S = 20
METER_AFTER_TAPS_S = 1.0
SETTLED_S = 3.0  # from the window's first frame to an idle window's first sample


@dataclasses.dataclass(frozen=True)
class Win32Subject:
    """A Windows program measured under Wine: its file in the Windows build, its window's
    title, and its controls by their ids: the lamps, the box that counts Returns, and the time
    signature where "4/x" is to be chosen. bpm_argument: it takes the beat's tempo as its
    argument (0: no timer)."""

    path: tuple
    title: str
    lamp_ids: tuple
    box_id: int
    time_signature_id: int = None
    bpm_argument: bool = False


WIN32_SUBJECTS = {
    WINE: Win32Subject(
        ("src", "ui", "Kadenzo.exe"),
        "Kadenzo",
        (1014, 1015, 1016, 1017),
        1018,
        time_signature_id=1024,
    ),
    PLAIN_DIALOG: Win32Subject(
        ("bench", "windows", "kadenzo-baseline-dialog.exe"),
        "baseline dialog",
        (1001, 1002, 1003, 1004),
        1005,
        bpm_argument=True,
    ),
    PLAIN_DIALOG_LAMPS: Win32Subject(
        ("bench", "windows", "kadenzo-baseline-dialog-lamps.exe"),
        "baseline dialog, program's lamps",
        (1001, 1002, 1003, 1004),
        1005,
        bpm_argument=True,
    ),
    PLAIN_DIALOG_TEMPLATE: Win32Subject(
        ("bench", "windows", "kadenzo-baseline-dialog-template.exe"),
        "baseline dialog, program's template",
        (1014, 1015, 1016, 1017),
        1018,
        bpm_argument=True,
    ),
}


class OnScreen:
    def __init__(self, build_dir, env, lines_dir=None, windows_build=None):
        self.tools = {
            name: os.path.join(build_dir, "bench", *path)
            for name, path in (
                ("observer", ("observer", "kadenzo-observer")),
                ("baseline", ("kadenzo-baseline-lamps",)),
                ("probes", ("kadenzo-bench",)),
            )
        }
        self.program = os.path.join(build_dir, "src", "ui", "kadenzo")
        self.env = env
        self.lines_dir = lines_dir
        self.layout = None
        prefix = windows_build and os.path.join(os.path.abspath(windows_build), "wine-prefix")
        self.windows = windows_build and {
            "build": windows_build,
            "prefix": prefix,
            "probe": os.path.join(windows_build, "tests", "windows", "kadenzo-probe.exe"),
            "env": dict(env, WINEPREFIX=prefix, WINEDEBUG="-all"),
        }
        # Set while the cores are busy: the observer, the measuring instrument, then runs at
        # real-time priority, so that its own lateness is not what is measured.
        self.observer_priority = []

    def available(self):
        return all(os.access(path, os.X_OK) for path in [self.program, *self.tools.values()])

    def wine_subjects(self):
        """Those of WIN32_SUBJECTS that the Windows build holds, with the probe that reads their
        layout."""
        if not self.windows or not os.path.exists(self.windows["probe"]):
            return []
        return [
            subject
            for subject, win32 in WIN32_SUBJECTS.items()
            if os.path.exists(self.win32_file(win32))
        ]

    def wine_available(self):
        return WINE in self.wine_subjects()

    def win32_file(self, win32):
        return os.path.join(self.windows["build"], *win32.path)

    def lamps(self, subject, bpm, seconds, name):
        """Lamp onsets of subject ("program", one of WIN32_SUBJECTS or of DISPLAYS) tapped to
        bpm in "4/x"."""
        taps = {"keys": TAPS, "interval_us": 60_000_000 // bpm - TAP_SHORT_US}
        if subject == "program":
            return self.program_run(bpm, seconds, taps, name, choose_four_beats=True)
        if subject in WIN32_SUBJECTS:
            return self.wine_run(WIN32_SUBJECTS[subject], bpm, seconds, taps, name)
        kind = subject.split()[-1]
        return self.display_run(kind, bpm, seconds, taps, name)

    def keys(self, subject, name):
        """Return to the beat count's box: the program (no signature chosen), one of
        WIN32_SUBJECTS (no timer started) or the box alone."""
        keys = {"keys": KEY_PRESSES, "interval_us": KEY_INTERVAL_MS * 1000}
        seconds = (TAPS_FROM_MS + KEY_PRESSES * KEY_INTERVAL_MS) // 1000 + 2
        if subject == "program":
            return self.program_run(120, seconds, keys, name, choose_four_beats=False)
        if subject in WIN32_SUBJECTS:
            return self.wine_run(WIN32_SUBJECTS[subject], 0, seconds, keys, name)
        return self.display_run("box", 120, seconds, keys, name)

    def idle(self, subject, seconds):
        """One of WIN32_SUBJECTS shown and left alone, no timer running: its threads' wake-ups
        and its CPU time, alone and with its Wine server, over seconds."""
        # The pointer away from the window: resting on a control of common controls 6 that
        # tracks it (the program's drop-down box), it makes Wine poll for its leaving, a system
        # timer at the hover time that Windows does not run.
        self.run_quietly("xdotool", "mousemove", 0, 0)
        with self.wine_window(WIN32_SUBJECTS[subject], 0) as (_, pid, server):
            time.sleep(SETTLED_S)
            print(f"on screen: idle {subject}, {seconds} s", flush=True)
            return wine_figures(pid, server, lambda: time.sleep(seconds), "idle")

    def program_run(self, bpm, seconds, keys, name, choose_four_beats):
        if self.layout is None:
            output = subprocess.run(
                [self.tools["probes"], "layout"],
                env=self.env,
                timeout=30,
                capture_output=True,
                text=True,
            ).stdout
            self.layout = parse_values(output, "kadenzo-bench layout")
        process = subprocess.Popen([self.program], env=self.env, stderr=subprocess.DEVNULL)
        try:
            window = self.run_quietly(
                "xdotool", "search", "--sync", "--onlyvisible", "--pid", process.pid
            ).split()[0]
            # Mapped is not yet drawn: the observer's unlit pictures are taken after the first
            # frame, about 0.1 s after the map here.
            time.sleep(FIRST_FRAME_S)
            if choose_four_beats:
                found = self.observe(
                    "kadenzo",
                    window,
                    self.layout,
                    bpm,
                    seconds,
                    keys,
                    name,
                    lambda: self.choose_four_beats(window, self.layout),
                )
                return dict(found, lamp_thread_realtime=runs_realtime(process.pid))
            box_alone = {"beats": self.layout["beats"]}
            return self.observe("kadenzo", window, box_alone, bpm, seconds, keys, name, None)
        finally:
            process.terminate()
            process.wait()

    def wine_run(self, win32, bpm, seconds, keys, name):
        """A Windows program under Wine, which draws through the same X server; its layout
        comes from the probe, which reads the controls' rectangles on the screen. bpm 0: Return
        to the box, no signature chosen and no timer. With lamps, its wake-ups and CPU time over
        METER_S from a second after the last tap are measured too."""
        with self.wine_window(win32, bpm) as (window, pid, server):
            layout = self.win32_layout(win32)
            if bpm == 0:
                return self.observe(
                    "kadenzo", window, {"beats": layout["beats"]}, 120, seconds, keys, name, None
                )
            choose = win32.time_signature_id and (lambda: self.choose_four_beats(window, layout))
            taps_end_s = (TAPS_FROM_MS + (keys["keys"] - 1) * keys["interval_us"] / 1000) / 1000
            meter_s = min(METER_S, seconds - taps_end_s - METER_AFTER_TAPS_S - 1)
            meter = meter_s > 0 and Meter(pid, server, taps_end_s + METER_AFTER_TAPS_S, meter_s)
            # The Windows dialogs' SetTimer runs on the beat's whole milliseconds; the program's
            # period follows the tempo it measured, and is fitted.
            timer_period_ms = 60_000 // bpm if win32.bpm_argument else None
            found = self.observe(
                "kadenzo",
                window,
                layout,
                bpm,
                seconds,
                keys,
                name,
                choose,
                timer_period_ms=timer_period_ms,
                meter=meter,
            )
            return dict(found, **(meter.found if meter else {}))

    @contextlib.contextmanager
    def wine_window(self, win32, bpm):
        """Starts win32 in a Wine session and yields its window, its process and its Wine
        server once its first frame is drawn; ends it with the server."""
        env = self.windows["env"]
        session = os.path.join(TOOLS, "wine-session")
        arguments = [str(bpm)] if win32.bpm_argument else []
        window = None
        process = subprocess.Popen(
            [session, "wine", self.win32_file(win32), *arguments],
            env=env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        try:
            window = subprocess.run(
                [
                    "xdotool",
                    "search",
                    "--sync",
                    "--onlyvisible",
                    "--name",
                    f"^{re.escape(win32.title)}$",
                ],
                env=env,
                check=True,
                capture_output=True,
                text=True,
                timeout=120,
            ).stdout.split()[0]
            time.sleep(FIRST_FRAME_S)
            pid = wine_process_pid(os.path.basename(self.win32_file(win32)), self.windows["prefix"])
            server = wineserver_pid(self.windows["prefix"])
            if pid is None or server is None:
                raise SystemExit(f"the process of {win32.title} or its Wine server is not found")
            yield window, pid, server
        finally:
            # Ended with its server, not by Escape: an Escape sent to a closing Wine window
            # ended the next Wine program on the display within two seconds of its start. The
            # next run looks for its window by name, so the server must be gone first.
            subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
            subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=60)
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def win32_layout(self, win32):
        """The rectangles the observer and the clicks need, in the window's own coordinates."""
        said = subprocess.run(
            ["wine", self.windows["probe"], "window", win32.title],
            env=self.windows["env"],
            check=True,
            capture_output=True,
            text=True,
            timeout=60,
        ).stdout
        window = json.loads(said.strip().splitlines()[-1])
        left, top = window["rect"][:2]
        rects = {control["id"]: control["rect"] for control in window["controls"]}

        def inside(id_):
            x0, y0, x1, y1 = rects[id_]
            return (x0 - left, y0 - top, x1 - x0, y1 - y0)

        layout = {"beats": inside(win32.box_id)}
        if win32.time_signature_id:
            layout["time_signature"] = inside(win32.time_signature_id)
        for n, id_ in enumerate(win32.lamp_ids, start=1):
            x, y, _, height = inside(id_)
            layout[f"lamp{n}"] = (
                x,
                y + (height - WIN32_RADIO_SIZE) // 2,
                WIN32_RADIO_SIZE,
                WIN32_RADIO_SIZE,
            )
        return {name: ",".join(map(str, box)) for name, box in layout.items()}

    def display_run(self, kind, bpm, seconds, keys, name):
        title = f"baseline {kind}"
        # The display's QTimer runs on this interval, of whole milliseconds, whatever the taps.
        interval_ms = 60_000 // bpm
        command = [self.tools["baseline"], bpm, kind, title, 20, 20]
        process = subprocess.Popen(
            list(map(str, command)),
            env=self.env,
            text=True,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        try:
            layout = read_until_ready(process, "kadenzo-baseline-lamps")
            return self.observe(
                "baseline",
                title,
                layout,
                bpm,
                seconds,
                keys,
                name,
                None,
                timer_period_ms=interval_ms,
            )
        finally:
            process.terminate()
            process.wait()

    def choose_four_beats(self, window, layout):
        """Opens the time-signature list by its arrow and moves down to "4/x", as a user does."""
        position = self.run_quietly("xdotool", "getwindowgeometry", window)
        left, top = map(int, position.split("Position: ")[1].split()[0].split(","))
        x, y, width, height = rect(layout["time_signature"])
        self.run_quietly(
            "xdotool", "mousemove", left + x + width - 4, top + y + height // 2, "click", 1
        )
        time.sleep(0.3)
        self.run_quietly("xdotool", "key", "Down", "Down", "Down", "Return")

    def observe(
        self,
        label,
        window,
        layout,
        bpm,
        seconds,
        keys,
        name,
        before_keys,
        timer_period_ms=None,
        meter=None,
    ):
        """Runs the observer on window with its lamps' centres (those layout has) and its beat
        box as spots; before_keys runs once the spots' first pictures are taken, and meter
        (a Meter) is started then too. Returns the figures of what it saw (onsets.figures),
        against timer_period_ms where the lamps' timer's period is known; the program's follows
        the tempo it measured, and is fitted."""
        lamps = [
            centre(rect(layout[f"lamp{n}"])) for n in range(1, LAMPS + 1) if f"lamp{n}" in layout
        ]
        period_ms = 60_000 // bpm
        command = [
            *self.observer_priority,
            self.tools["observer"],
            "--seconds",
            seconds,
            "--window",
            f"{label}={window}",
        ]
        for spot in [*lamps, rect(layout["beats"])]:
            command += ["--spot", ",".join(map(str, spot))]
        command += [
            "--keys",
            keys["keys"],
            "--key-start-ms",
            TAPS_FROM_MS,
            "--key-interval-us",
            keys["interval_us"],
            "--control-period-ms",
            period_ms,
            "--control-offset-ms",
            period_ms // 2,
        ]
        print(f"on screen: {name}", flush=True)
        observer = subprocess.Popen(
            list(map(str, command)), env=self.env, text=True, stdout=subprocess.PIPE
        )
        lines = []
        for line in observer.stdout:
            lines.append(line)
            if line.startswith("start "):
                break
        if meter:
            meter.start()
        if before_keys:
            before_keys()
        rest, _ = observer.communicate(timeout=seconds + 30)
        if meter:
            meter.join()
            if meter.error:
                raise SystemExit(f"the wake-ups of {name}: {meter.error}")
        if observer.returncode != 0:
            raise SystemExit(f"kadenzo-observer failed on {name}")
        lines = "".join(lines) + rest
        if self.lines_dir:
            with open(os.path.join(self.lines_dir, name + ".txt"), "w") as kept:
                kept.write(lines)
        try:
            return onsets.figures(lines.splitlines(), label, period_ms, len(lamps), timer_period_ms)
        except ValueError as error:
            raise SystemExit(f"the onsets of {name}: {error}")

    def run_quietly(self, *command):
        return subprocess.run(
            list(map(str, command)), env=self.env, check=True, capture_output=True, text=True
        ).stdout


class Meter(threading.Thread):
    """A Wine subject's wake-ups and CPU time over seconds, from after_s past its start: taken
    beside the observer, in a thread of its own, so that the observer's lines keep being read."""

    def __init__(self, pid, server, after_s, seconds):
        super().__init__()
        self.pid, self.server, self.after_s, self.seconds = pid, server, after_s, seconds
        self.found = {}

        self.error = None

    def run(self):
        time.sleep(self.after_s)
        try:
            self.found = wine_figures(
                self.pid, self.server, lambda: time.sleep(self.seconds), "meter"
            )
        except OSError as error:  # the process ended early
            self.error = error


def wine_figures(pid, server, wait, prefix):
    """The wake-ups (voluntary switches of all its threads) and CPU time of a Wine process, and
    its CPU time with its Wine server's, over what wait waits."""
    first = Sample(pid), Sample(server)
    wait()
    later = Sample(pid), Sample(server)
    cpu = [after.cpu_s - before.cpu_s for before, after in zip(first, later)]
    return {
        f"{prefix}_s": later[0].time - first[0].time,
        f"{prefix}_wakeups": later[0].wakeups_since(first[0]),
        f"{prefix}_cpu_s": cpu[0],
        f"{prefix}_cpu_with_server_s": cpu[0] + cpu[1],
    }


@contextlib.contextmanager
def saturated_cores(onscreen, display_server_pid, server_realtime=True):
    """A busy loop on every core; the observer, and unless told otherwise the display server (as
    a desktop compositor's output thread is), at real-time priority. Yields whether that was
    granted. The measured program and displays keep the normal priority."""
    loops = [subprocess.Popen(BUSY_LOOP) for _ in range(os.cpu_count() or 1)]
    realtime = ["chrt", "-f", str(REALTIME_PRIORITY)]
    try:
        granted = (
            subprocess.run(
                ["chrt", "-f", str(REALTIME_PRIORITY), "true"], capture_output=True
            ).returncode
            == 0
        )
        if granted and server_realtime:
            subprocess.run(
                ["chrt", "-a", "-f", "-p", str(REALTIME_PRIORITY), str(display_server_pid)],
                check=True,
                capture_output=True,
            )
        onscreen.observer_priority = realtime if granted else []
        yield granted
    finally:
        onscreen.observer_priority = []
        for loop in loops:
            loop.kill()
            loop.wait()
        subprocess.run(
            ["chrt", "-a", "-o", "-p", "0", str(display_server_pid)], capture_output=True
        )


def runs_realtime(pid):
    """Whether the process's main thread, the one that lights the lamps, got a real-time
    priority (from RealtimeKit, where it answers)."""
    policy = os.sched_getscheduler(pid) & ~os.SCHED_RESET_ON_FORK
    return policy in (os.SCHED_FIFO, os.SCHED_RR)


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
