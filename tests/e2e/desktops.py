"""The two desktops the end-to-end test runs the program on, behind one set of operations: real
keys, clicks and a close request, where on the screen a window is, and a screenshot.

- X11: a virtual X display (Xvfb) without a window manager, input through XTest (xdotool).
- Wayland: sway on its headless backend, keys through its virtual keyboard (wtype), clicks
  through its own cursor (swaymsg), screenshots through its screen copy (grim)."""

import contextlib
import json
import os
import subprocess
import sys

from Xlib import X, display, protocol

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from virtual_display import virtual_display, virtual_wayland  # noqa: E402
from press_times import bracketed_presses, x11_presses  # noqa: E402
from session_checks import Failure, xdotool  # noqa: E402

MAIN_TITLE = "Kadenzo"


class X11Desktop:
    name = "X11"

    def __init__(self, display):
        self.env = {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"}

    @staticmethod
    def keys(*chords):
        xdotool("key", *chords)

    def presses(self, seconds, count):
        """count presses of Return on a grid of seconds, as the X server stamped them."""
        return x11_presses(self.env["DISPLAY"], "Return", seconds, count)

    @staticmethod
    def type_text(text):
        xdotool("type", text)

    @staticmethod
    def click(x, y):
        xdotool("mousemove", str(x), str(y), "click", "1")

    @staticmethod
    def offset(_main_box):
        """What to add to the program's own screen coordinates: nothing, X tells it where its
        windows are."""
        return 0, 0

    @staticmethod
    def window_box(_title, box):
        """(x, y, width, height) of a window on the screen, from its box in the program's own
        coordinates."""
        return box.x, box.y, box.width, box.height

    @staticmethod
    def windows_titled(title):
        """The ids of the windows titled title that the X server shows (mapped and viewable)."""
        return subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
            capture_output=True,
            text=True,
        ).stdout.split()

    def shows(self, title):
        return bool(self.windows_titled(title))

    def request_close(self):
        """What a window manager sends for the window's close button: WM_DELETE_WINDOW."""
        found = self.windows_titled(MAIN_TITLE)
        if not found:
            raise Failure(f"no window titled {MAIN_TITLE} on the X display")
        server = display.Display(self.env["DISPLAY"])
        window = server.create_resource_object("window", int(found[0]))
        delete = [server.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]
        window.send_event(
            protocol.event.ClientMessage(
                window=window, client_type=server.intern_atom("WM_PROTOCOLS"), data=(32, delete)
            )
        )
        server.sync()
        server.close()

    @staticmethod
    def screenshot(path):
        subprocess.run(["import", "-window", "root", path], check=True)


class WaylandDesktop:
    name = "Wayland"

    def __init__(self, clients):
        self.env = dict(clients, QT_QPA_PLATFORM="wayland")

    @staticmethod
    def keys(*chords):
        for chord in chords:
            *modifiers, key = chord.split("+")
            subprocess.run(
                [
                    "wtype",
                    *[arg for m in modifiers for arg in ("-M", m)],
                    "-k",
                    key,
                    *[arg for m in modifiers for arg in ("-m", m)],
                ],
                check=True,
            )

    def presses(self, seconds, count):
        """count presses of Return on a grid of seconds, each between the moments before and
        after wtype sent it: the compositor's own stamps are not to be had from outside."""
        return bracketed_presses(seconds, count, lambda: self.keys("Return"))

    @staticmethod
    def type_text(text):
        subprocess.run(["wtype", text], check=True)

    @staticmethod
    def click(x, y):
        for action in (["set", str(x), str(y)], ["press", "button1"], ["release", "button1"]):
            swaymsg("seat", "-", "cursor", *action)

    def offset(self, main_box):
        """What to add to the program's own screen coordinates: a Wayland program is never told
        where its windows are, so the compositor's place of the main window less the program's
        idea of it."""
        placed = self.window_box(MAIN_TITLE, main_box)
        if not placed:
            raise Failure(f"the compositor shows no window titled {MAIN_TITLE}")
        return placed[0] - main_box.x, placed[1] - main_box.y

    @staticmethod
    def window_box(title, _box):
        """(x, y, width, height) of the content of the window titled title, as the compositor
        placed it; None for a popup, which the compositor places beside its parent where the
        program asks."""
        for node in tree_nodes(json.loads(swaymsg("-t", "get_tree"))):
            if node.get("name") == title and node.get("pid"):
                rect, inner = node["rect"], node["window_rect"]
                return (
                    rect["x"] + inner["x"],
                    rect["y"] + inner["y"],
                    inner["width"],
                    inner["height"],
                )
        return None

    def shows(self, title):
        return self.window_box(title, None) is not None

    @staticmethod
    def request_close():
        """The compositor's close of the window (xdg_toplevel.close), as its close key does."""
        swaymsg(f'[title="^{MAIN_TITLE}$"]', "kill")

    @staticmethod
    def screenshot(path):
        subprocess.run(["grim", path], check=True)


def swaymsg(*args):
    return subprocess.run(["swaymsg", *args], check=True, capture_output=True, text=True).stdout


def tree_nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from tree_nodes(child)


@contextlib.contextmanager
def desktop(name):
    """The desktop called name ("x11" or "wayland"), started for the block and stopped after it;
    the environment of every command run in the block names it."""
    if name == "wayland":
        starting, kind = virtual_wayland(), WaylandDesktop
    else:
        starting, kind = virtual_display(), X11Desktop
    with starting as where:
        shown = kind(where)
        os.environ.update(shown.env)
        yield shown
