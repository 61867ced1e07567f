#!/usr/bin/python3
"""Kadenzo on a real desktop, X11 or Wayland, driven by real key presses and clicks and read back
through the accessibility interface (AT-SPI), as a screen reader reads it.

    dbus-run-session -- /usr/bin/python3 tests/e2e/desktop_session.py PROGRAM x11|wayland SHOTS

Run inside its own D-Bus session, it starts its own desktop (desktops.py) and the program, and
stops both whatever happens. It saves screenshots of the window and of the help into the folder
SHOTS and exits non-zero at the first check that fails."""

import argparse
import contextlib
import functools
import json
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from virtual_display import DisplayFailed  # noqa: E402
from desktops import MAIN_TITLE, desktop  # noqa: E402
from session_checks import (  # noqa: E402
    STATE_SECONDS,
    Failure,
    Witness,
    check,
    check_period,
    check_presses_every_500_ms,
    look_until,
    wait_until,
)

BOXES = {"テンポ": "BPM", "時間": "秒", "最終データ": "秒", "間隔": "ms", "間隔平均": "ms", "ビート": "ビート"}
LAMPS = ["1拍目", "2拍目", "3拍目", "4拍目"]
WINDOW_MENU_KEY = "alt+space"
PROGRAM_MENU_KEY = "alt+p"
CONTROL_ROLES = {
    Atspi.Role.TEXT,
    Atspi.Role.PUSH_BUTTON,
    Atspi.Role.RADIO_BUTTON,
    Atspi.Role.COMBO_BOX,
    Atspi.Role.PROGRESS_BAR,
}

# What a screen reader reads of each control of the opened window, in the window's order: role,
# name, description and value (a box's text, the meter's position, a lamp's or button's state).
# The Windows build's check reads the same file (tests/windows/accessibility_probe).
with open(
    os.path.join(os.path.dirname(__file__), "opening_controls.json"), encoding="utf-8"
) as table:
    OPENING_CONTROLS = [
        (row["role"], row["name"], row["description"], row["value"]) for row in json.load(table)
    ]


@contextlib.contextmanager
def running(program, stderr=None):
    """The program on the desktop that the environment names, on the accessibility bus; the
    program stops when the block ends, whatever happens in it. Its errors go to stderr, a file,
    when one is given."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # The accessibility bus and its registry start on first use; they are up before the program
    # looks for them.
    Atspi.get_desktop(0).get_child_count()
    app = subprocess.Popen([program], env=env, stderr=stderr)
    try:
        yield app
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def applications():
    desktop = Atspi.get_desktop(0)
    return [
        child
        for child in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
        if child
    ]


def handle_arrived_events():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def find_application(name, pid, seconds=30):
    def registered():
        # The registry announces a new application by an event; handle what has arrived.
        handle_arrived_events()
        return next(
            (c for c in applications() if c.get_name() == name and c.get_process_id() == pid), None
        )

    application = look_until(registered, seconds)
    if not application:
        shown = [(child.get_name(), child.get_process_id()) for child in applications()]
        raise Failure(f"no application {name!r} of process {pid} on the accessibility bus {shown}")
    # Every state asked of the program itself, never from what events left cached.
    application.set_cache_mask(Atspi.Cache.NONE)
    return application


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        # A window closing as it is walked loses children between the count and the look.
        if child:
            yield child
            yield from descendants(child)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def overlaps(a, b):
    """Whether two (x, y, width, height) boxes share any pixel."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


class Window:
    """The main window as AT-SPI shows it, its controls found by role and name, and the desktop
    it is on."""

    def __init__(self, application, shown):
        dialogs = [c for c in descendants(application) if c.get_role() == Atspi.Role.DIALOG]
        check(dialogs and dialogs[0].get_name() == MAIN_TITLE, f"a window titled {MAIN_TITLE}")
        self.frame = dialogs[0]
        self.application = application
        self.desktop = shown

    def pid(self):
        return self.application.get_process_id()

    def wait_until_ready(self):
        """Until the desktop shows the window and the window has the keyboard, on its Beat
        button: the state the first input needs."""
        beat = self.control(Atspi.Role.PUSH_BUTTON, "ビート")
        wait_until(
            lambda: self.desktop.shows(MAIN_TITLE)
            and self.frame.get_state_set().contains(Atspi.StateType.ACTIVE)
            and beat.get_state_set().contains(Atspi.StateType.FOCUSED),
            f"the {self.desktop.name} desktop to show the window with the keyboard on ビート",
        )

    def frame_box(self):
        return Atspi.Component.get_extents(self.frame, Atspi.CoordType.SCREEN)

    def on_screen(self, node, title=None):
        """(x, y, width, height) of node where the desktop shows it; node is the window titled
        title, if one is given, or inside the main window."""
        box = Atspi.Component.get_extents(node, Atspi.CoordType.SCREEN)
        placed = self.desktop.window_box(title, box) if title else None
        if placed:
            return placed
        dx, dy = self.desktop.offset(self.frame_box())
        return box.x + dx, box.y + dy, box.width, box.height

    def control(self, role, name):
        for node in descendants(self.frame):
            if node.get_role() == role and node.get_name() == name:
                return node
        raise Failure(f"no {role.value_nick} named {name!r}")

    def box_text(self, name):
        return text_of(self.control(Atspi.Role.TEXT, name))

    def lit_lamps(self):
        return [
            i
            for i, name in enumerate(LAMPS)
            if self.control(Atspi.Role.RADIO_BUTTON, name)
            .get_state_set()
            .contains(Atspi.StateType.CHECKED)
        ]

    def combo(self):
        return next(n for n in descendants(self.frame) if n.get_role() == Atspi.Role.COMBO_BOX)

    def reset_shown(self):
        return all(self.box_text(name) == "0" for name in BOXES) and not self.lit_lamps()

    def reset(self):
        self.click(Atspi.Role.PUSH_BUTTON, "リセット")
        wait_until(self.reset_shown, "Reset to return every box to 0 and darken the lamps")

    def press(self, chord):
        """Presses chord; one that opens a menu returns once the menu shows, so that the next
        key goes to it."""
        if chord == WINDOW_MENU_KEY:
            self.open_window_menu(lambda: self.desktop.keys(chord))
            return
        self.desktop.keys(chord)
        if chord == PROGRAM_MENU_KEY:
            wait_until(self.program_menu_shown, "the program menu to show")

    def program_menu_shown(self):
        bar = next(n for n in descendants(self.frame) if n.get_role() == Atspi.Role.MENU_BAR)
        return any(n.get_role() == Atspi.Role.POPUP_MENU and showing(n) for n in descendants(bar))

    @staticmethod
    def open_window_menu(action):
        """The window menu that action opens, once it shows. A popup menu is no child of the
        application: a screen reader meets it as it shows."""
        shown = events_during(
            STATE_SECONDS, "object:state-changed:showing", action, until=window_menu_shown
        )
        menu = window_menu_shown(shown)
        if not menu:
            raise Failure(f"waited {STATE_SECONDS} s for the window menu to show")
        return menu

    def controls(self):
        """(role, name, description, value) of every control, as a screen reader reads it; the
        text field inside the combo box is its value, not a control of its own."""
        return [
            (node.get_role_name(), node.get_name(), node.get_description(), value_of(node))
            for node in descendants(self.frame)
            if node.get_role() in CONTROL_ROLES
            and node.get_parent().get_role() != Atspi.Role.COMBO_BOX
        ]

    def choose_signature(self, index):
        """Opens the time-signature list by its arrow and moves down to item index."""
        combo = self.combo()
        self.click_node(combo, at_right=True)
        wait_until(
            lambda: any(n.get_role() == Atspi.Role.LIST and showing(n) for n in descendants(combo)),
            "the time-signature list to open",
        )
        self.desktop.keys(*["Down"] * index, "Return")

    def choose_signature_by_action(self, index):
        """Chooses item index of the time-signature list by the item's default action, as an
        assistive tool that activates what the user names does."""
        items = [n for n in descendants(self.combo()) if n.get_role() == Atspi.Role.LIST_ITEM]
        Atspi.Action.do_action(items[index], 0)

    def type_tempo(self, tempo):
        """Opens manual entry from the menu by its keys and types the tempo over the box."""
        self.press(PROGRAM_MENU_KEY)
        self.desktop.keys("s")
        box = self.control(Atspi.Role.TEXT, "テンポ")
        wait_until(
            lambda: box.get_state_set().contains(Atspi.StateType.FOCUSED)
            and box.get_state_set().contains(Atspi.StateType.EDITABLE),
            "manual entry to give the tempo box the keyboard",
        )
        self.desktop.keys("ctrl+a")
        self.desktop.type_text(tempo)

    def click(self, role, name, at_right=False):
        self.click_node(self.control(role, name), at_right)

    def click_node(self, node, at_right=False):
        x, y, width, height = self.on_screen(node)
        self.desktop.click(x + (width - 4 if at_right else width // 2), y + height // 2)


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def value_of(node):
    """What a screen reader says of a control's state besides its name."""
    role, states = node.get_role(), node.get_state_set()
    if role == Atspi.Role.TEXT:
        return text_of(node)
    if role == Atspi.Role.PROGRESS_BAR:
        return f"{Atspi.Value.get_current_value(node):g}"
    if role == Atspi.Role.COMBO_BOX:
        field = [c for c in descendants(node) if c.get_role() == Atspi.Role.TEXT]
        return text_of(field[0]) if field else None
    if role == Atspi.Role.RADIO_BUTTON:
        return "checked" if states.contains(Atspi.StateType.CHECKED) else "not checked"
    if not states.contains(Atspi.StateType.SHOWING):
        return "hidden"
    return "enabled" if states.contains(Atspi.StateType.SENSITIVE) else "disabled"


def events_during(seconds, kind, action, until=None):
    """(time, source, detail1) of each event of kind the program sends during the seconds after
    action, or until until(the events so far) holds; listening costs the program nothing, unlike
    asking for the states."""
    seen = []
    loop = GLib.MainLoop()

    def on_event(event):
        seen.append((time.monotonic(), event.source, event.detail1))
        if until and until(seen):
            loop.quit()

    # What the program sent before the action is no news of it, and would otherwise reach the
    # listener as soon as the loop runs.
    handle_arrived_events()
    listener = Atspi.EventListener.new(on_event)
    listener.register(kind)
    action()
    timer = GLib.timeout_source_new(int(seconds * 1000))
    timer.set_callback(lambda *_: loop.quit())
    timer.attach(None)
    if not (until and until(seen)):
        loop.run()
    timer.destroy()
    listener.deregister(kind)
    return seen


def window_menu_shown(events):
    """The window menu, when the showing events tell that it has shown, or None: the popup menu
    that is the application's own, not one of a menu bar's entries."""
    return next(
        (
            source
            for _, source, detail in events
            if detail
            and source.get_role() == Atspi.Role.POPUP_MENU
            and source.get_parent().get_role() == Atspi.Role.APPLICATION
        ),
        None,
    )


def lamp_changes(seconds, action):
    """(time, lamp) each time a lamp lights during the seconds after action, as the program
    announces it on the accessibility bus."""
    lit = []
    for when, source, detail in events_during(seconds, "object:state-changed:checked", action):
        name = source.get_name()
        if detail == 1 and name in LAMPS:
            lit.append((when, LAMPS.index(name)))
    return lit


def action_names(node):
    # The binding offers only the call that libatspi marks as deprecated for the action's name.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [
            Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))
        ]


def do_action(node, name):
    """Performs node's action name through the Action interface, as a screen reader does."""
    names = action_names(node)
    if name not in names:
        raise Failure(
            f"{node.get_role_name()} {node.get_name()!r} has no action {name!r} " f"({names})"
        )
    Atspi.Action.do_action(node, names.index(name))


def check_meter_read_only(window):
    """The meter shows a value that only the program sets: a screen reader hears it as read-only,
    and whatever asks to change it changes nothing. (Qt 6.4's bridge lists increase and decrease
    among the actions of everything that has a value, and offers no way to leave them out.)"""
    meter = window.control(Atspi.Role.PROGRESS_BAR, "信頼度")
    before = Atspi.Value.get_current_value(meter)
    check(meter.get_state_set().contains(Atspi.StateType.READ_ONLY), "the meter reads as read-only")
    Atspi.Value.set_current_value(meter, before + 50)
    for name in ("Increase", "Decrease"):
        if name in action_names(meter):
            do_action(meter, name)
    # No state to wait for: the check is that none comes. A change would show within this.
    time.sleep(0.2)
    after = Atspi.Value.get_current_value(meter)
    check(after == before, f"and keeps its value when asked to change it ({before:g}, {after:g})")


def check_opening(window):
    x, y, width, height = window.on_screen(window.frame, MAIN_TITLE)
    centre = (x + width / 2, y + height / 2)
    check(
        abs(centre[0] - 640) <= 2 and abs(centre[1] - 400) <= 2,
        f"the window is centred on the screen ({centre[0]:.0f}, {centre[1]:.0f})",
    )
    controls = window.controls()
    for control in controls:
        print("  screen reader:", " | ".join(str(part) for part in control))
    check(
        controls == [tuple(row) for row in OPENING_CONTROLS],
        "every control has a name that says what it is and a value that says its state",
    )


def check_measurement(window):
    def read_boxes():
        return tuple(window.box_text(name) for name in ("ビート", "テンポ", "間隔"))

    check_presses_every_500_ms(read_boxes, window.desktop.presses, window.reset, window.pid())


def check_lamps_in_three(window, choose, how):
    period = int(window.box_text("間隔")) / 1000

    def observe(retry):
        if retry:
            return lamp_changes(2.3, lambda: None)
        changes = lamp_changes(2.3, lambda: choose(2))
        lit = [lamp + 1 for _, lamp in changes]
        check(lit[:4] == [1, 2, 3, 1], f"in 3/x chosen {how} the lamps light 1, 2, 3, 1 ({lit})")
        choice = value_of(window.combo())
        check(choice == "3/x", f"the time signature reads as its choice, 3/x ({choice})")
        # The first lamp lights at the choice itself; the beats run from it.
        return changes[1:]

    check_period(observe, period, "one lamp a beat at the measured tempo", window.pid())


def check_signature_by_action(window):
    """The list's items are chosen through the accessibility interface with the same effect as
    by the keys: OFF stops the lamps, 3/x starts them again from the first beat."""
    chosen = time.monotonic()
    # Watched for a time: the check is that no lamp lights in it.
    with Witness(window.pid()) as witness:
        changes = lamp_changes(1.2, lambda: window.choose_signature_by_action(0))
    # A lamp lit just before the choice can be announced just after it.
    settled = chosen + SETTLE_SECONDS + witness.waited_ms / 1000
    after = [round((when - chosen) * 1000) for when, _ in changes if when > settled]
    choice = value_of(window.combo())
    check(
        choice == "OFF" and not after,
        f"OFF chosen by its item's action stops the lamps ({choice}, lit {after} ms after it)",
    )
    check_lamps_in_three(window, window.choose_signature_by_action, "by its item's action")


# How long after an action a change that the program made before it may still be announced.
SETTLE_SECONDS = 0.2


def check_reset(window):
    window.click(Atspi.Role.PUSH_BUTTON, "リセット")
    look_until(window.reset_shown)
    texts = {name: window.box_text(name) for name in BOXES}
    check(all(text == "0" for text in texts.values()), f"Reset returns every box to 0 ({texts})")
    check(window.lit_lamps() == [], "and darkens the lamps")


def check_manual_tempo(window):
    window.type_tempo("90")
    states = {
        name: value_of(window.control(Atspi.Role.PUSH_BUTTON, name)) for name in ("ビート", "テンポを設定")
    }
    check(
        states == {"ビート": "disabled", "テンポを設定": "enabled"},
        f"in manual entry Beat reads as disabled and Set as enabled ({states})",
    )

    def observe(retry):
        return lamp_changes(
            3.2, (lambda: None) if retry else lambda: window.click(Atspi.Role.PUSH_BUTTON, "テンポを設定")
        )

    check_period(
        observe, 0.666, "a tempo of 90 typed in and set runs the lamps every 666 ms", window.pid()
    )


def window_showing(application, name):
    """The program's window titled name if it shows now, or None."""
    return next((n for n in descendants(application) if n.get_name() == name and showing(n)), None)


def shown_window(application, name, seconds=STATE_SECONDS):
    """The program's window titled name once it shows, or None."""
    return look_until(lambda: window_showing(application, name), seconds)


def window_closed(application, name):
    """Whether the program's window titled name is gone, once it is or after STATE_SECONDS."""
    return look_until(lambda: not window_showing(application, name))


# Each modal box, the keys that open it from the main window and its title.
BOXES_TO_CLOSE = [
    ("the About box", [WINDOW_MENU_KEY, "a"], "Kadenzoについて"),
    ("the refusal box", ["Return", PROGRAM_MENU_KEY, "s"], "エラー"),
]


ABOUT_ENTRY = "Kadenzoについて...(A)"


def check_window_menu(application, window):
    """The window menu's button, pressed through its action, opens the window menu, and the About
    box is reached from it and closed the same way, with no key pressed. A popup menu is no child
    of the application: a screen reader meets it as it shows."""
    button = window.control(Atspi.Role.PUSH_BUTTON, "システム メニュー")
    menu = window.open_window_menu(lambda: do_action(button, "Press"))
    entries = [entry for entry in descendants(menu) if entry.get_name() == ABOUT_ENTRY]
    check(entries, f"pressing the window menu's button opens the window menu, with {ABOUT_ENTRY}")
    do_action(entries[0], "Press")
    about = shown_window(application, "Kadenzoについて")
    check(about and about.get_role() == Atspi.Role.DIALOG, "its entry opens the About box")
    ok = next(
        n
        for n in descendants(about)
        if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "OK"
    )
    do_action(ok, "Press")
    check(
        window_closed(application, "Kadenzoについて"),
        "and its OK button, pressed by its action, closes it",
    )


HELP_TITLE = "kadenzo のヘルプ"


def check_help_announced(application, window):
    """F1 shows the help beside the window without taking the keyboard. A screen reader speaks
    what shows without the focus when it is a notification: the help announces itself as one,
    named by its title, with its text readable."""

    def announced_so_far(shown):
        return [(source.get_role(), source.get_name()) for _, source, detail in shown if detail]

    shown = events_during(
        STATE_SECONDS,
        "object:state-changed:showing",
        lambda: window.desktop.keys("F1"),
        until=lambda shown: (Atspi.Role.NOTIFICATION, HELP_TITLE) in announced_so_far(shown),
    )
    announced = announced_so_far(shown)
    check(
        (Atspi.Role.NOTIFICATION, HELP_TITLE) in announced,
        f"F1 announces the help as a notification named {HELP_TITLE!r}",
    )
    help_window = shown_window(application, HELP_TITLE)
    for node in [help_window, *descendants(help_window)]:
        print("  screen reader:", node.get_role_name(), "|", node.get_name().replace("\n", " / "))
    labels = [n.get_name() for n in descendants(help_window) if n.get_role() == Atspi.Role.LABEL]
    check(labels and labels[0].startswith("Kadenzo の使い方"), "its help text is readable")
    check(
        window.frame.get_state_set().contains(Atspi.StateType.ACTIVE),
        "and the main window keeps the keyboard",
    )
    close = next(n for n in descendants(help_window) if n.get_role() == Atspi.Role.PUSH_BUTTON)
    do_action(close, "Press")
    check(window_closed(application, HELP_TITLE), "its close button closes it")


def check_help_beside(window, shots):
    """F1 shows the help beside the window without taking the keyboard: the presses after it
    still measure. Its button closes it."""
    window.desktop.keys("F1")
    shown = shown_window(window.application, HELP_TITLE)
    check(shown, "F1 shows the help")
    main, beside = window.on_screen(window.frame, MAIN_TITLE), window.on_screen(shown, HELP_TITLE)
    check(
        not overlaps(main, beside),
        f"the help opens beside the window, not over it (help {beside}, window {main})",
    )
    window.desktop.keys("Return")
    # Tapped in real time: the two presses are a beat of 120 BPM apart.
    time.sleep(0.5)
    window.desktop.keys("Return")
    look_until(lambda: window.box_text("ビート") != "0")
    beats = window.box_text("ビート")
    check(
        beats == "1", f"the window keeps the keyboard: two presses after F1 are one beat ({beats})"
    )
    # Taken after the presses, which give the help the time to draw: on Wayland nothing outside
    # the program tells when a popup has drawn.
    window.desktop.screenshot(os.path.join(shots, "help.png"))
    close = next(node for node in descendants(shown) if node.get_role() == Atspi.Role.PUSH_BUTTON)
    window.click_node(close)
    check(
        window_closed(window.application, HELP_TITLE),
        "its Close button, clicked, closes the help",
    )
    window.reset()


# How long a program that does not end within its time plus its waits is given before it counts
# as hung.
HUNG_SECONDS = 10


def check_ends(app, how, seconds):
    """how ends the program with status 0 within seconds and the time the machine kept it
    waiting for a core."""
    started = time.monotonic()
    with Witness(app.pid) as witness:
        try:
            status = app.wait(timeout=seconds + HUNG_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"{how} did not end the program within {seconds + HUNG_SECONDS} s")
    took = time.monotonic() - started
    check(
        status == 0 and took <= seconds + witness.total_waited_ms / 1000,
        f"{how} ends the program within {seconds} s and its {witness.total_waited_ms:.0f} ms "
        f"of waits with status 0 ({status}, in {took:.2f} s)",
    )


def check_shortcuts_after_boxes(application, window):
    """When a box closes, the main window gets the keyboard back even without a window manager:
    it is the active window again, and its shortcuts work."""
    window.reset()
    for box, keys, title in BOXES_TO_CLOSE:
        for key in keys:
            window.press(key)
        check(shown_window(application, title), f"{', '.join(keys)} open {box}")
        window.desktop.keys("Return")
        check(window_closed(application, title), f"Enter closes {box}")
        check(
            look_until(lambda: window.frame.get_state_set().contains(Atspi.StateType.ACTIVE)),
            f"after {box} closes the main window is active again",
        )
    window.desktop.keys("F1")
    check(
        shown_window(application, HELP_TITLE), "and F1 opens the help after the boxes have closed"
    )
    window.reset()


def run_session(program, *sessions, desktop_name="x11"):
    """Runs every session(app, application, window) in turn, each against a program of its own,
    on one desktop of its own (desktops.py); returns the exit status: 0 when every check passed, 1
    at the first that failed."""
    try:
        with desktop(desktop_name) as shown:
            for session in sessions:
                with running(program) as app:
                    application = find_application("kadenzo", app.pid)
                    window = Window(application, shown)
                    window.wait_until_ready()
                    session(app, application, window)
        return 0
    except (Failure, DisplayFailed) as failure:
        print("FAILED:", failure)
        return 1


def desktop_session(app, application, window, shots):
    window.desktop.screenshot(os.path.join(shots, "main-window.png"))
    check_opening(window)
    check_meter_read_only(window)
    check_measurement(window)
    check_lamps_in_three(window, window.choose_signature, "by the keys")
    check_signature_by_action(window)
    check_reset(window)
    check_help_beside(window, shots)
    check_manual_tempo(window)
    check_window_menu(application, window)
    check_help_announced(application, window)
    check_shortcuts_after_boxes(application, window)
    window.desktop.keys("Escape")
    check_ends(app, "Escape", 1)


def close_session(app, _application, window):
    """The desktop's close request, as for the window's close button."""
    window.desktop.request_close()
    check_ends(app, f"The {window.desktop.name} close request", 2)


if __name__ == "__main__":
    options = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    options.add_argument("program")
    options.add_argument("desktop", choices=["x11", "wayland"])
    options.add_argument("shots", help="the folder for the screenshots")
    program, desktop_name, shots = vars(options.parse_args()).values()
    os.makedirs(shots, exist_ok=True)
    sys.exit(
        run_session(
            program,
            functools.partial(desktop_session, shots=shots),
            close_session,
            desktop_name=desktop_name,
        )
    )
