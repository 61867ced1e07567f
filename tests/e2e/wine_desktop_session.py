#!/usr/bin/python3
"""The Windows build of Kadenzo on a real X server under Wine, driven by real key presses and
clicks (XTest, through xdotool) and read back from outside its process by a probe that asks the
window and its controls with the messages any program may send (WM_GETTEXT, BM_GETCHECK,
PBM_GETPOS).

    wine_desktop_session.py KADENZO_EXE PROBE_EXE SOURCE_DIR SCREENSHOT_DIR

Runs on the display and Wine prefix it is given (tools/wine-session on a virtual display). It
saves screenshots of the main window, the help, manual entry and its message box, the window menu
and the About box, and exits non-zero at the first check that fails."""

import argparse
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from press_times import x11_presses  # noqa: E402
from session_checks import (  # noqa: E402
    Failure,
    Verdict,
    check,
    check_in_real_time,
    check_period,
    check_presses_every_500_ms,
    look_until,
    wait_until,
    xdotool,
)

MAIN_TITLE = "Kadenzo"
ABOUT_TITLE = "Kadenzoについて"
# The framework names the help and captions its message boxes after the executable's file.
HELP_TITLE = "Kadenzo のヘルプ"
NOT_AN_INTEGER = "Please enter an integer."
# A window that the probe has looked for fewer times than this in its time has not been looked for.
MIN_LOOKS = 4
# What Reset returns to 0.
RESET_BOXES = ("IDC_TEMPO", "IDC_INTERVAL", "IDC_BEATS")


def control_ids(source_dir):
    """The program's control ids by name, as its headers define them (src/ of the sources)."""
    ids = {}
    for path in ("res/window_ids.h", "res/resource.h"):
        with open(os.path.join(source_dir, path), encoding="utf-8") as header:
            for name, value in re.findall(r"constexpr \w+ (\w+) = ([^;]+);", header.read()):
                base, _, offset = value.partition("+")
                base = base.strip()
                ids[name] = (ids[base] if base in ids else int(base, 0)) + int(offset or 0)
    return ids


class Session:
    def __init__(self, program, probe, ids, screenshots):
        self.probe = probe
        self.ids = ids
        self.screenshots = screenshots
        self.app = subprocess.Popen(["wine", program])

    def window(self, title=MAIN_TITLE):
        """What the probe reads of the window. A probe that fails to run is run once more, a
        moment later: once in a full run it ended with status 1 just after it had found the
        window, and the next runs read the window whole. A second failure is the test's, with
        what the probe said."""
        for _ in range(2):
            probe = subprocess.run(
                ["wine", self.probe, "window", title],
                capture_output=True,
                text=True,
                encoding="utf-8",
            )
            if probe.returncode == 0:
                return json.loads(probe.stdout)
            print(f"  the probe ended with status {probe.returncode}: {probe.stderr.strip()}")
            time.sleep(0.5)
        raise Failure(f"the probe cannot read the window {title!r}")

    def wait_for_window(self, title=MAIN_TITLE, seconds=20):
        """The window titled title once the probe finds it within seconds. When the probe could
        look only a few times in them, each look slowed by a loaded machine, it is given the time
        once more."""
        found = {}

        def attempt(_retry):
            deadline = time.monotonic() + seconds
            looks = []
            while not found and time.monotonic() < deadline:
                started = time.monotonic()
                shown = self.window(title)
                looks.append(time.monotonic() - started)
                if shown["found"]:
                    found.update(shown)
                else:
                    time.sleep(0.2)
            slowest = max(looks)
            return Verdict(
                bool(found),
                f"a window titled {title!r} shows within {seconds} s "
                f"({len(looks)} looks, the slowest {slowest:.1f} s)",
                f"the probe took up to {slowest:.1f} s to look once"
                if not found and slowest > seconds / MIN_LOOKS
                else None,
            )

        check_in_real_time(attempt)
        return found

    def control(self, name):
        wanted = self.ids[name]
        for control in self.window()["controls"]:
            if control["id"] == wanted:
                return control
        raise Failure(f"no control {name} ({wanted}) in the window")

    def text(self, name):
        return self.control(name)["text"]

    def texts(self, *names):
        """The texts of the controls named, from one look."""
        controls = {control["id"]: control for control in self.window()["controls"]}
        return {name: controls[self.ids[name]]["text"] for name in names}

    def reset_shown(self):
        boxes = self.texts(*RESET_BOXES).values()
        return all(text == "0" for text in boxes) and not self.lit_lamps()

    def reset(self):
        self.click("IDC_RESET")
        wait_until(self.reset_shown, "Reset to return the boxes to 0 and darken the lamps")

    def lamps(self):
        return [self.ids[f"IDC_LAMP{k}"] for k in range(1, 5)]

    def lit_lamps(self):
        lamps = self.lamps()
        return [
            lamps.index(c["id"])
            for c in self.window()["controls"]
            if c["id"] in lamps and c.get("checked") == 1
        ]

    def click(self, name, at_right=False):
        left, top, right, bottom = self.control(name)["rect"]
        x = right - 6 if at_right else (left + right) // 2
        xdotool("mousemove", str(x), str((top + bottom) // 2), "click", "1")

    def lamp_changes(self, seconds, action):
        """(seconds, lamp) each time the lit lamp changes during the seconds after action, as the
        probe sees it polling from outside."""
        watch = subprocess.Popen(
            ["wine", self.probe, "watch", MAIN_TITLE, str(seconds), *map(str, self.lamps())],
            stdout=subprocess.PIPE,
            text=True,
        )
        # A lead for the probe to start watching before the action: it prints nothing until a
        # lamp changes, so its start cannot be waited for.
        time.sleep(0.3)
        action()
        out, _ = watch.communicate(timeout=seconds + 10)
        return [
            (float(at) / 1000, int(lamp))
            for at, lamp in (line.split() for line in out.splitlines())
            if int(lamp) >= 0
        ]

    def screenshot(self, name):
        os.makedirs(self.screenshots, exist_ok=True)
        path = os.path.join(self.screenshots, f"{name}.png")
        subprocess.run(["import", "-window", "root", path], check=True)
        print("screenshot:", path)


def focus_main_window():
    window = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{MAIN_TITLE}$"],
        capture_output=True,
        text=True,
    ).stdout.split()
    check(window, "the window is on the X display")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)


def untitled_windows():
    """The shown X windows without a title: under Wine, its menus and drop-down lists."""
    return set(
        subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^$"], capture_output=True, text=True
        ).stdout.split()
    )


def open_popup(action, what):
    """Runs action, which opens a menu or a drop-down list, and returns once it shows."""
    before = untitled_windows()
    action()
    wait_until(lambda: untitled_windows() - before, f"{what} to show")


def window_names(title):
    """The exact titles of the shown windows titled title in any case: the probe, as Windows'
    FindWindow does, and xdotool's search match titles without regard to case."""
    pattern = f"^{re.escape(title)}$"
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", pattern], capture_output=True, text=True
    ).stdout.split()
    return sorted(
        subprocess.run(
            ["xdotool", "getwindowname", window], capture_output=True, text=True
        ).stdout.strip()
        for window in found
    )


def check_opening(session):
    shown = session.wait_for_window()
    left, top, right, bottom = shown["rect"]
    centre = ((left + right) / 2, (top + bottom) / 2)
    check(
        abs(centre[0] - 640) <= 2 and abs(centre[1] - 400) <= 2,
        f"the window is centred on the screen ({centre[0]:.0f}, {centre[1]:.0f})",
    )
    boxes = {
        name: session.text(name)
        for name in (
            "IDC_TEMPO",
            "IDC_TIME",
            "IDC_LAST_DATA",
            "IDC_INTERVAL",
            "IDC_AVERAGE_INTERVAL",
            "IDC_BEATS",
        )
    }
    check(all(text == "0" for text in boxes.values()), f"every box opens at 0 ({boxes})")
    check(session.text("IDC_TIME_SIGNATURE") == "OFF", "the time signature opens at OFF")
    check(session.control("IDC_RELIABILITY")["position"] == 0, "the meter opens at 0")
    check(not session.control("IDC_SET_TEMPO")["shown"], "Set is hidden")
    check(session.lit_lamps() == [], "no lamp is lit")
    session.screenshot("main-window")


def check_measurement(session):
    def read_boxes():
        return tuple(session.texts("IDC_BEATS", "IDC_TEMPO", "IDC_INTERVAL").values())

    check_presses_every_500_ms(
        read_boxes,
        lambda seconds, count: x11_presses(os.environ["DISPLAY"], "Return", seconds, count),
        session.reset,
        session.app.pid,
    )
    meter = session.control("IDC_RELIABILITY")["position"]
    check(meter > 0, f"steady presses fill the meter ({meter})")


def check_lamps_in_three(session):
    def choose_three():
        open_popup(
            lambda: session.click("IDC_TIME_SIGNATURE", at_right=True), "the time-signature list"
        )
        xdotool("key", "Down", "Down", "Return")

    def observe(retry):
        if retry:
            return session.lamp_changes(4.0, lambda: None)
        changes = session.lamp_changes(4.0, choose_three)
        lit = [lamp + 1 for _, lamp in changes]
        check(lit[:4] == [1, 2, 3, 1], f"in 3/x the lamps light 1, 2, 3, 1 ({lit})")
        check(session.text("IDC_TIME_SIGNATURE") == "3/x", "the time signature reads 3/x")
        # The first lamp lights at the choice itself; the beats run from it.
        return changes[1:]

    period = int(session.text("IDC_INTERVAL")) / 1000
    check_period(observe, period, "one lamp a beat at the measured tempo", session.app.pid)


def check_reset(session):
    session.click("IDC_RESET")
    look_until(session.reset_shown)
    texts = session.texts(*RESET_BOXES)
    check(all(text == "0" for text in texts.values()), f"Reset returns the boxes to 0 ({texts})")
    check(session.lit_lamps() == [], "and darkens the lamps")


def check_help(session):
    """F1 shows the help beside the window without taking the keyboard: the presses after it
    still measure."""
    focus_main_window()
    xdotool("key", "F1")
    shown = session.wait_for_window(HELP_TITLE, seconds=5)
    main = session.window()
    check(main["active"], "F1 shows the help and the main window keeps the keyboard")
    left, _, right, _ = shown["rect"]
    check(
        left >= main["rect"][2] or right <= main["rect"][0],
        f"the help window opens beside the main window, not over it ({shown['rect']})",
    )
    # Wine's list of windows has it before the X server shows it.
    names = look_until(lambda: window_names(HELP_TITLE))
    check(names == [HELP_TITLE], f"the help is titled {HELP_TITLE!r} ({names})")
    session.screenshot("help")
    xdotool("key", "Return")
    # Tapped in real time: the two presses are a beat of 120 BPM apart.
    time.sleep(0.5)
    xdotool("key", "Return")
    look_until(lambda: session.text("IDC_BEATS") != "0")
    check(session.text("IDC_BEATS") == "1", "two presses after F1 are one measured beat")
    session.reset()


def check_manual_tempo(session):
    focus_main_window()
    open_popup(lambda: xdotool("key", "alt+p"), "the program menu")
    xdotool("key", "s")
    wait_until(lambda: session.control("IDC_SET_TEMPO")["shown"], "manual entry to show Set")
    xdotool("key", "ctrl+a")
    xdotool("type", "90")
    beat, set_tempo = session.control("IDC_BEAT"), session.control("IDC_SET_TEMPO")
    check(
        not beat["enabled"] and set_tempo["shown"] and set_tempo["enabled"],
        "in manual entry Beat is disabled and Set shown and enabled",
    )
    session.screenshot("manual-entry")

    def observe(retry):
        return session.lamp_changes(
            4.5, (lambda: None) if retry else lambda: session.click("IDC_SET_TEMPO")
        )

    check_period(
        observe,
        0.666,
        "a tempo of 90 typed in and set runs the lamps every 666 ms",
        session.app.pid,
    )


def check_read_back_caption(session):
    """A tempo that is no integer is refused in a message box captioned as the window is."""
    session.click("IDC_TEMPO")
    xdotool("key", "ctrl+a")
    xdotool("type", "120a")
    session.click("IDC_SET_TEMPO")
    wait_until(
        lambda: NOT_AN_INTEGER in [c["text"] for c in session.window()["controls"]],
        f"Set with 120a to show the message {NOT_AN_INTEGER!r}",
    )
    names = window_names(MAIN_TITLE)
    check(
        names == [MAIN_TITLE, MAIN_TITLE],
        f"the message box is captioned {MAIN_TITLE!r} as the window is ({names})",
    )
    session.screenshot("not-an-integer")
    xdotool("key", "Return")
    check(
        look_until(lambda: window_names(MAIN_TITLE) == [MAIN_TITLE]), "Enter closes the message box"
    )


def check_about_box(session):
    focus_main_window()
    open_popup(lambda: xdotool("key", "alt+space"), "the window menu")
    session.screenshot("window-menu")
    # The program's entry is the menu's last; Wine puts an entry of its own above it.
    xdotool("key", "Up", "Return")
    about = session.wait_for_window(ABOUT_TITLE, seconds=5)
    texts = [c["text"] for c in about["controls"]]
    check("Kadenzo バージョン 2.0" in texts, f"the window menu opens the About box ({texts})")
    wait_until(lambda: window_names(ABOUT_TITLE), "the X server to show the About box")
    session.screenshot("about-box")
    xdotool("key", "Return")
    check(
        look_until(lambda: not session.window(ABOUT_TITLE)["found"]), "Enter closes the About box"
    )


def run(program, probe, source_dir, screenshots):
    session = Session(program, probe, control_ids(source_dir), screenshots)
    try:
        check_opening(session)
        focus_main_window()
        check_measurement(session)
        check_lamps_in_three(session)
        check_reset(session)
        check_help(session)
        check_manual_tempo(session)
        check_read_back_caption(session)
        check_about_box(session)
        focus_main_window()
        xdotool("key", "Escape")
        try:
            status = session.app.wait(timeout=5)
        except subprocess.TimeoutExpired:
            raise Failure("Escape did not end the program within 5 s")
        check(status == 0, f"Escape ends the program with status 0 ({status})")
        return 0
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    finally:
        if session.app.poll() is None:
            session.app.kill()
            session.app.wait()


if __name__ == "__main__":
    options = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    for name in ("kadenzo_exe", "probe_exe", "source_dir", "screenshot_dir"):
        options.add_argument(name)
    sys.exit(run(*vars(options.parse_args()).values()))
