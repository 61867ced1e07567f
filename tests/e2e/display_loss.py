#!/usr/bin/python3
"""Kadenzo when it has no display: when none can be opened at its start, when the X server ends
its connection (as xkill and a desktop's force-quit do), and when the Wayland compositor exits
under it. Each time the toolkit says why on the standard error and the program ends with status
1, never by a signal.

    /usr/bin/python3 tests/e2e/display_loss.py PROGRAM

Each case runs on a display of its own (tools/virtual_display.py); exits non-zero at the first
check that fails."""

import argparse
import os
import subprocess
import sys

from Xlib import display as xdisplay

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from virtual_display import DisplayFailed, virtual_display, virtual_wayland  # noqa: E402
from session_checks import Failure, check, wait_until  # noqa: E402

WINDOW_SECONDS = 20
END_SECONDS = 10
TITLE = "Kadenzo"
NO_SUCH_DISPLAY = ":9753"


def started(program, env):
    return subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)


def check_ended(app, cause, said):
    try:
        _, errors = app.communicate(timeout=END_SECONDS)
    except subprocess.TimeoutExpired:
        app.kill()
        raise Failure(f"{cause}: the program did not end within {END_SECONDS} s") from None
    print(f"  the program said: {errors.strip()!r}")
    check(
        app.returncode == 1,
        f"{cause}: the program ends with status 1, not by a signal ({app.returncode})",
    )
    check(said in errors, f"and says why ({said!r})")


def check_no_display(program):
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "DISPLAY")}
    env.update(DISPLAY=NO_SUCH_DISPLAY, QT_QPA_PLATFORM="xcb")
    check_ended(
        started(program, env), f"no display at {NO_SUCH_DISPLAY}", "could not connect to display"
    )


def x11_window(server, title):
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
        capture_output=True,
        text=True,
        env=dict(os.environ, DISPLAY=server),
    )
    ids = found.stdout.split()
    return int(ids[0]) if ids else None


def check_x11_connection_ended(program):
    with virtual_display() as server:
        app = started(program, dict(os.environ, DISPLAY=server, QT_QPA_PLATFORM="xcb"))
        wait_until(lambda: x11_window(server, TITLE), "the program's window", WINDOW_SECONDS)
        connection = xdisplay.Display(server)
        connection.create_resource_object("window", x11_window(server, TITLE)).kill_client()
        connection.sync()
        connection.close()
        check_ended(
            app, "the X server ended the program's connection (xkill)", "The X11 connection broke"
        )


def wayland_window_shown(env):
    tree = subprocess.run(["swaymsg", "-t", "get_tree"], capture_output=True, text=True, env=env)
    return f'"name": "{TITLE}"' in tree.stdout


def check_wayland_compositor_gone(program):
    with virtual_wayland() as clients:
        env = dict(os.environ, **clients, QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        app = started(program, env)
        wait_until(lambda: wayland_window_shown(env), "the program's window", WINDOW_SECONDS)
        subprocess.run(["swaymsg", "exit"], env=env, capture_output=True)
        check_ended(app, "the Wayland compositor exited", "The Wayland connection broke")


if __name__ == "__main__":
    options = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    options.add_argument("program")
    program = options.parse_args().program
    try:
        check_no_display(program)
        check_x11_connection_ended(program)
        check_wayland_compositor_gone(program)
    except (Failure, DisplayFailed) as failure:
        print("FAILED:", failure)
        sys.exit(1)
