#!/usr/bin/python3
"""Kadenzo as a blind user meets it: Debian's own screen reader, Orca, runs on a virtual X
display beside the program, the window is driven by the keyboard alone, and what Orca speaks is
read from its debug log and checked against what the user must hear.

    dbus-run-session -- /usr/bin/python3 tests/e2e/orca_session.py PROGRAM

Orca speaks into nothing: speech-dispatcher is kept out of the way (its command is /bin/false
and its address a socket that nothing serves), which leaves Orca writing every utterance to its
log as "SPEECH OUTPUT". Exits non-zero at the first check that fails."""

import argparse
import contextlib
import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time
import tty

from desktop_session import (
    OPENING_CONTROLS,
    Window,
    find_application,
    running,
    shown_window,
    value_of,
)
from gi.repository import Atspi  # noqa: E402  (its version asked for by desktop_session)
from desktops import desktop  # noqa: E402
from session_checks import Failure, check  # noqa: E402
from virtual_display import DisplayFailed  # noqa: E402

START_SECONDS = 30
SPEECH_SECONDS = 4
# One utterance, which may run over several lines of the log.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{", re.DOTALL)
# How Orca names the roles of the window's controls, and what it says of a box's text when the
# focus arrives: the dialog manager selects the whole text of a box that Tab reaches.
SPOKEN_ROLES = {
    "text": "read only text",
    "push button": "push button",
    "combo box": "editable combo box",
}


class Speech:
    """What Orca has spoken, read from its debug log: utterances in order, without the echo of
    the keys pressed (which Orca writes with a trailing space)."""

    def __init__(self, log):
        self.log = log

    def mark(self):
        return os.path.getsize(self.log) if os.path.exists(self.log) else 0

    def since(self, mark):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as file:
            file.seek(mark)
            return [
                m.group(1) for m in UTTERANCE.finditer(file.read()) if not m.group(1).endswith(" ")
            ]

    def wait_for(self, mark, wanted, seconds=SPEECH_SECONDS):
        """The utterances since mark once one of them contains wanted, or all of them when
        none did within seconds."""
        deadline = time.monotonic() + seconds
        while True:
            said = self.since(mark)
            if any(wanted in utterance for utterance in said) or time.monotonic() > deadline:
                return said
            time.sleep(0.1)


@contextlib.contextmanager
def line_buffered_file(path):
    """The name of a terminal whose every line is appended to path as it comes. Python buffers a
    file written by line only when it is a terminal, and Orca writes its log by open()."""
    controller, terminal = pty.openpty()
    tty.setraw(terminal)

    def copy():
        with open(path, "ab") as file:
            while True:
                try:
                    data = os.read(controller, 65536)
                except OSError:
                    return
                if not data:
                    return
                file.write(data)
                file.flush()

    copier = threading.Thread(target=copy, daemon=True)
    copier.start()
    try:
        yield os.ttyname(terminal)
    finally:
        os.close(terminal)
        copier.join(5)
        os.close(controller)


@contextlib.contextmanager
def orca(home, logs):
    """Orca started on the display of the environment, its speech going to its debug log only,
    kept in the folder logs; it stops when the block ends."""
    log = os.path.join(logs, "orca-debug.log")
    if os.path.exists(log):
        os.remove(log)
    # The accessibility bus and its registry start on first use, here before Orca looks.
    Atspi.get_desktop(0).get_child_count()
    # A home of its own: Orca's settings are its defaults, whatever the machine's user chose.
    env = dict(
        os.environ,
        HOME=home,
        SPEECHD_CMD="/bin/false",
        SPEECHD_ADDRESS=f"unix_socket:{os.path.join(home, 'no-speech-dispatcher')}",
    )
    with line_buffered_file(log) as debug_file:
        process = subprocess.Popen(
            ["orca", "--replace", f"--debug-file={debug_file}"],
            env=env,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        try:
            speech = Speech(log)
            said = speech.wait_for(0, "Screen reader on", START_SECONDS)
            if not any("Screen reader on" in utterance for utterance in said):
                raise Failure(f"Orca did not start within {START_SECONDS} s ({said})")
            yield speech
        finally:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def keys(*chords, pause=0.8):
    for chord in chords:
        subprocess.run(["xdotool", "key", chord], check=True)
        time.sleep(pause)


def tab_stops_after_beat():
    """(name, spoken role, value, description) of every control that Tab reaches, from the one
    after the Beat button round to the Beat button, in the window's order."""
    stops = [
        (name, SPOKEN_ROLES[role], value, description)
        for role, name, description, value in OPENING_CONTROLS
        if role in SPOKEN_ROLES and value != "hidden" and name != "システム メニュー"
    ]
    beat = next(i for i, stop in enumerate(stops) if stop[:2] == ("ビート", "push button"))
    return stops[beat + 1 :] + stops[: beat + 1]


def spoken_value(role, value):
    if role == "read only text":
        return f"{value} selected."
    return "" if role == "push button" else f"{value}."


def check_said(said, phrases, what):
    missing = [phrase for phrase in phrases if not any(phrase in u for u in said)]
    print(f"  Orca: {' | '.join(said)}".replace("\n", " / "))
    check(not missing, f"{what}: Orca speaks {phrases} (missing {missing})")


def check_opening(speech, mark):
    said = speech.wait_for(mark, "0 BPM")
    check_said(
        said,
        ["Kadenzo dialog", "ビート push button", "0 BPM"],
        "the window opens with the focus on the Beat button",
    )


def check_tab_through_every_control(speech):
    for name, role, value, description in tab_stops_after_beat():
        mark = speech.mark()
        keys("Tab")
        phrases = [f"{name} {role}."]
        for extra in (spoken_value(role, value), f"{description}."):
            # Orca leaves out a description that repeats the name.
            if extra not in (".", "", f"{name}."):
                phrases.append(extra)
        check_said(speech.wait_for(mark, phrases[-1]), phrases, f"Tab to {name}")


def check_tempo_heard_while_tapping(speech, window):
    mark = speech.mark()
    keys(*["Return"] * 8, pause=0.5)
    # The last press may still be on its way through the screen reader.
    deadline = time.monotonic() + SPEECH_SECONDS
    while window.box_text("ビート") != "7" and time.monotonic() < deadline:
        time.sleep(0.1)
    tempo = window.box_text("テンポ")
    speech.wait_for(mark, f"{tempo} BPM")
    time.sleep(0.5)
    said = speech.since(mark)
    heard = [u for u in said if u.startswith("notification ") and u.endswith(" BPM.")]
    print(f"  Orca while tapping: {' | '.join(said)}")
    check(
        heard and heard[-1] == f"notification {tempo} BPM.",
        f"eight taps on the Beat button: Orca speaks each new tempo, the last one the tempo "
        f"shown, {tempo} BPM ({heard})",
    )
    beats = window.box_text("ビート")
    check(beats == "7", f"with Orca running no tap is lost: eight taps are 7 beats ({beats})")


def check_time_signature(speech, window):
    keys("Tab", "Tab")
    mark = speech.mark()
    keys("Down", "Down")
    check_said(
        speech.wait_for(mark, "3/x"), ["3/x"], "Down twice in the time signature chooses 3/x"
    )
    choice = value_of(window.combo())
    check(choice == "3/x", f"and the box reads 3/x ({choice})")


def check_manual_entry(speech, application, window):
    # Manual entry opens only while no measurement runs: Reset first, from its button.
    window.click(Atspi.Role.PUSH_BUTTON, "リセット")
    time.sleep(0.5)
    mark = speech.mark()
    keys("alt+p", pause=0.6)
    menu = shown_window(application, "プログラム(P)", seconds=1)
    check_said(speech.wait_for(mark, "テンポを手動設定"), ["テンポを手動設定"], "Alt+P opens the program menu")
    time.sleep(0.5)
    check(
        menu is not None and menu.get_state_set().contains(Atspi.StateType.SHOWING),
        "and with Orca running the menu stays open until the user chooses",
    )
    mark = speech.mark()
    keys("s")
    said = speech.wait_for(mark, "テンポ text")
    check_said(said, ["テンポ text"], "its entry テンポを手動設定 moves to the tempo box to type")
    check(not any("テンポ read only text" in u for u in said), "which is no longer read-only")


def check_help(speech):
    mark = speech.mark()
    keys("F1")
    check_said(
        speech.wait_for(mark, "Kadenzo の使い方"),
        ["notification", "Kadenzo の使い方", "「ビート」ボタンにフォーカスを置いたまま"],
        "F1 shows the help, spoken as a notification, which says how to hear the tempo",
    )


def check_about_box(speech, application):
    mark = speech.mark()
    keys("alt+space", "a")
    check_said(
        speech.wait_for(mark, "Kadenzo バージョン"),
        ["Kadenzoについて dialog", "Kadenzo バージョン 2.0", "OK push button"],
        "the window menu's About entry opens the About box, read whole",
    )
    keys("Return")
    check(not shown_window(application, "Kadenzoについて", seconds=0.5), "Enter closes it")


def report_late_replies(errors_path):
    """How often Qt's bridge gave up waiting for Orca to see a key: it then hands on every key
    it holds at once. The checks above tell whether any key went astray."""
    with open(errors_path, encoding="utf-8", errors="replace") as errors:
        late = sum("keyEventError" in line for line in errors)
    print(
        f"  Qt's bridge gave up waiting for Orca's answer to a key {late} times "
        "(QSpiApplication::keyEventError)"
    )


def orca_session(program, logs):
    with tempfile.TemporaryDirectory() as home, desktop("x11") as shown, orca(home, logs) as speech:
        mark = speech.mark()
        errors_path = os.path.join(logs, "program-errors.txt")
        with open(errors_path, "w+", encoding="utf-8") as errors, running(
            program, stderr=errors
        ) as app:
            application = find_application("kadenzo", app.pid)
            window = Window(application, shown)
            check_opening(speech, mark)
            check_tab_through_every_control(speech)
            check_tempo_heard_while_tapping(speech, window)
            check_time_signature(speech, window)
            check_manual_entry(speech, application, window)
            check_help(speech)
            check_about_box(speech, application)
        report_late_replies(errors_path)


if __name__ == "__main__":
    options = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    options.add_argument("program")
    options.add_argument("logs", help="the folder for Orca's debug log")
    arguments = options.parse_args()
    os.makedirs(arguments.logs, exist_ok=True)
    try:
        orca_session(arguments.program, arguments.logs)
    except (Failure, DisplayFailed) as failure:
        print("FAILED:", failure)
        sys.exit(1)
