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
    PROGRAM_MENU_KEY,
    WINDOW_MENU_KEY,
    Window,
    find_application,
    running,
    value_of,
    window_closed,
)
from gi.repository import Atspi  # noqa: E402  (its version asked for by desktop_session)
from desktops import desktop  # noqa: E402
from session_checks import Failure, check, look_until, wait_until  # noqa: E402
from virtual_display import DisplayFailed  # noqa: E402

START_SECONDS = 30
SPEECH_SECONDS = 4
# Orca that has written nothing to its log for this long has handled every event that came to it.
IDLE_SECONDS = 0.3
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

    def wait_until_idle(self):
        """Until Orca has handled what came to it: Qt's bridge holds each key until Orca answers
        it, and when Orca is busy it gives up waiting and hands on every key it holds at once,
        out of order (an Alt released before the space of Alt+Space)."""
        last_change = [self.mark(), time.monotonic()]

        def idle():
            size = self.mark()
            if size != last_change[0]:
                last_change[:] = [size, time.monotonic()]
            return time.monotonic() - last_change[1] >= IDLE_SECONDS

        wait_until(idle, "Orca to handle what came to it", SPEECH_SECONDS)

    def wait_for(self, mark, phrases, seconds=SPEECH_SECONDS):
        """The utterances since mark once each of phrases is in one of them, or all of them
        when some are not within seconds."""
        look_until(lambda: not missing(phrases, self.since(mark)), seconds)
        return self.since(mark)


def missing(phrases, said):
    return [phrase for phrase in phrases if not any(phrase in utterance for utterance in said)]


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
            said = speech.wait_for(0, ["Screen reader on"], START_SECONDS)
            if missing(["Screen reader on"], said):
                raise Failure(f"Orca did not start within {START_SECONDS} s ({said})")
            yield speech
        finally:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def press(chord):
    """Presses chord, its key released before its modifiers, as a hand does. xdotool's own key
    command releases the modifiers first: with Orca running, Alt+Space sent so opened the
    program menu instead of the window menu in two runs of ten."""
    *modifiers, key = chord.split("+")
    steps = [("keydown", m) for m in modifiers] + [("keydown", key), ("keyup", key)]
    steps += [("keyup", m) for m in reversed(modifiers)]
    subprocess.run(["xdotool", *[word for step in steps for word in step]], check=True)


def keys(speech, *chords):
    """Presses each of chords once Orca is ready for it."""
    for chord in chords:
        speech.wait_until_idle()
        press(chord)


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


def check_spoken(speech, mark, phrases, what):
    """Orca speaks every one of phrases after mark, within SPEECH_SECONDS; what it said."""
    said = speech.wait_for(mark, phrases)
    unsaid = missing(phrases, said)
    print(f"  Orca: {' | '.join(said)}".replace("\n", " / "))
    check(not unsaid, f"{what}: Orca speaks {phrases} (missing {unsaid})")
    return said


def check_opening(speech, mark):
    check_spoken(
        speech,
        mark,
        ["Kadenzo dialog", "ビート push button", "0 BPM"],
        "the window opens with the focus on the Beat button",
    )


def check_tab_through_every_control(speech):
    for name, role, value, description in tab_stops_after_beat():
        mark = speech.mark()
        keys(speech, "Tab")
        phrases = [f"{name} {role}."]
        for extra in (spoken_value(role, value), f"{description}."):
            # Orca leaves out a description that repeats the name.
            if extra not in (".", "", f"{name}."):
                phrases.append(extra)
        check_spoken(speech, mark, phrases, f"Tab to {name}")


def check_tempo_heard_while_tapping(speech, window):
    mark = speech.mark()
    speech.wait_until_idle()
    for _ in range(8):
        press("Return")
        # Tapped in real time, at 120 BPM.
        time.sleep(0.5)
    # The last press may still be on its way through the screen reader.
    look_until(lambda: window.box_text("ビート") == "7", SPEECH_SECONDS)
    tempo = window.box_text("テンポ")

    def tempos_heard():
        return [
            u for u in speech.since(mark) if u.startswith("notification ") and u.endswith(" BPM.")
        ]

    # Earlier taps may have shown the same tempo: what counts is the last one Orca speaks.
    look_until(lambda: tempos_heard()[-1:] == [f"notification {tempo} BPM."], SPEECH_SECONDS)
    # Listened to a while longer: the check is that no other tempo is spoken after it.
    time.sleep(0.5)
    said = speech.since(mark)
    heard = tempos_heard()
    print(f"  Orca while tapping: {' | '.join(said)}")
    check(
        heard and heard[-1] == f"notification {tempo} BPM.",
        f"eight taps on the Beat button: Orca speaks each new tempo, the last one the tempo "
        f"shown, {tempo} BPM ({heard})",
    )
    beats = window.box_text("ビート")
    check(beats == "7", f"with Orca running no tap is lost: eight taps are 7 beats ({beats})")


def check_time_signature(speech, window):
    keys(speech, "Tab", "Tab")
    combo = window.combo()
    wait_until(
        lambda: combo.get_state_set().contains(Atspi.StateType.FOCUSED),
        "two Tabs from the Beat button to reach the time signature",
    )
    mark = speech.mark()
    keys(speech, "Down", "Down")
    check_spoken(speech, mark, ["3/x"], "Down twice in the time signature chooses 3/x")
    choice = value_of(window.combo())
    check(choice == "3/x", f"and the box reads 3/x ({choice})")


def check_manual_entry(speech, window):
    # Manual entry opens only while no measurement runs: Reset first, from its button.
    window.reset()
    mark = speech.mark()
    speech.wait_until_idle()
    window.press(PROGRAM_MENU_KEY)
    check_spoken(speech, mark, ["テンポを手動設定"], "Alt+P opens the program menu")
    # Left open a while: the check is that it stays open.
    time.sleep(0.5)
    check(
        window.program_menu_shown(),
        "and with Orca running the menu stays open until the user chooses",
    )
    mark = speech.mark()
    keys(speech, "s")
    said = check_spoken(
        speech, mark, ["テンポ text"], "its entry テンポを手動設定 moves to the tempo box to type"
    )
    check(not any("テンポ read only text" in u for u in said), "which is no longer read-only")


def check_help(speech):
    mark = speech.mark()
    keys(speech, "F1")
    check_spoken(
        speech,
        mark,
        ["notification", "Kadenzo の使い方", "「ビート」ボタンにフォーカスを置いたまま"],
        "F1 shows the help, spoken as a notification, which says how to hear the tempo",
    )


def check_about_box(speech, application):
    mark = speech.mark()
    # Orca says nothing of the window menu: Orca idle again is the sign that it is open.
    keys(speech, WINDOW_MENU_KEY, "a")
    check_spoken(
        speech,
        mark,
        ["Kadenzoについて dialog", "Kadenzo バージョン 2.0", "OK push button"],
        "the window menu's About entry opens the About box, read whole",
    )
    keys(speech, "Return")
    check(window_closed(application, "Kadenzoについて"), "Enter closes it")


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
            check_manual_entry(speech, window)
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
