#!/usr/bin/python3
"""Virtual displays of their own, for every script that shows Kadenzo without a desktop: an X
display (Xvfb) for ./run, the end-to-end and stress tests and the bench, and a Wayland compositor
(sway, headless) for the end-to-end test.

    from virtual_display import virtual_display, virtual_wayland
    with virtual_display() as display:   # ":N", stopped when the block ends
        ...
    with virtual_wayland() as env:       # WAYLAND_DISPLAY and SWAYSOCK, stopped when it ends
        ...

    tools/virtual_display.py COMMAND [ARG...]   # runs COMMAND with DISPLAY set, then stops
    tools/virtual_display.py --wayland COMMAND [ARG...]   # the same on the Wayland compositor

The X server never resets: by default Xvfb resets when its last client disconnects, and a program
that connects just then (after the accessibility bus's launcher has looked at the display and
gone) is refused. A display that does not start within a few seconds is reported with what its
server said, never waited for."""

import argparse
import contextlib
import json
import os
import pwd
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

START_SECONDS = 10
HERE = os.path.dirname(os.path.abspath(__file__))
# A keyboard for the headless compositor's seat: wtype holding its virtual keyboard, idle for an
# hour (its longest sleep), so that programs bind the keyboard once and every later wtype's keys
# reach them.
KEYBOARD_HOLDER = ["wtype", "-s", "3600000"]


class DisplayFailed(Exception):
    pass


@contextlib.contextmanager
def virtual_display(screen="1280x800x24", dpi=None):
    def command(ready_fd):
        return [
            "Xvfb",
            "-displayfd",
            str(ready_fd),
            "-screen",
            "0",
            screen,
            "-nolisten",
            "tcp",
            "-noreset",
        ] + (["-dpi", str(dpi)] if dpi else [])

    with _server("the virtual X display", command, _xvfb_reason) as number:
        yield ":" + number


@contextlib.contextmanager
def virtual_wayland(size="1280x800"):
    """sway on its headless backend, with one output of size and, on its seat, a keyboard and a
    pointer. Yields the environment its clients need: WAYLAND_DISPLAY (the socket's path) and
    SWAYSOCK (its command socket, for swaymsg)."""
    if not shutil.which("sway"):
        raise DisplayFailed("sway is not installed")
    with tempfile.TemporaryDirectory() as runtime:

        def command(ready_fd):
            config = os.path.join(runtime, "config")
            with open(config, "w", encoding="utf-8") as file:
                file.write(
                    f"xwayland disable\noutput HEADLESS-1 resolution {size}\n"
                    f"exec echo $WAYLAND_DISPLAY $SWAYSOCK >&{ready_fd}\n"
                )
            return _as_unprivileged(runtime) + ["sway", "-c", config]

        env = dict(
            os.environ,
            WLR_BACKENDS="headless",
            WLR_LIBINPUT_NO_DEVICES="1",
            XDG_RUNTIME_DIR=runtime,
        )
        with _server("the Wayland compositor", command, _sway_reason, env=env) as said:
            socket_name, command_socket = said.split()
            clients = {
                "WAYLAND_DISPLAY": os.path.join(runtime, socket_name),
                "SWAYSOCK": command_socket,
            }
            with _holding(KEYBOARD_HOLDER, clients), _holding(
                [sys.executable, os.path.join(HERE, "virtual_pointer.py")], clients
            ):
                _wait_for_devices(clients, {"keyboard", "pointer"})
                yield clients


def _as_unprivileged(runtime):
    """sway refuses to run as root; as root it runs as nobody, in a runtime folder of nobody's.
    Root's programs can still connect to its sockets."""
    if os.geteuid() != 0:
        return []
    nobody = pwd.getpwnam("nobody")
    os.chown(runtime, nobody.pw_uid, nobody.pw_gid)
    return ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"]


def _wait_for_devices(clients, kinds):
    """Until the seat has a device of every kind, which programs that start later then bind."""
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline:
        inputs = subprocess.run(
            ["swaymsg", "-r", "-t", "get_inputs"],
            capture_output=True,
            env=dict(os.environ, **clients),
            check=True,
        ).stdout
        if kinds <= {device["type"] for device in json.loads(inputs)}:
            return
        time.sleep(0.05)
    raise DisplayFailed(f"the Wayland compositor's seat has no {' and '.join(sorted(kinds))}")


@contextlib.contextmanager
def _holding(command, clients):
    """A client of the compositor that holds an input device while the block runs."""
    holder = subprocess.Popen(command, env=dict(os.environ, **clients), start_new_session=True)
    try:
        yield
    finally:
        holder.terminate()
        holder.wait()


@contextlib.contextmanager
def _server(what, command, reason, env=None):
    """Runs command(ready_fd), a server that writes to ready_fd once it accepts clients, and
    yields what it wrote; stops it when the block ends. A server that writes nothing within
    START_SECONDS is stopped and reported with reason(its output)."""
    read_end, write_end = os.pipe()
    with tempfile.TemporaryFile() as log:
        try:
            # A session of its own: Ctrl+C in the terminal stops what runs on the display first,
            # and the display after it.
            server = subprocess.Popen(
                command(write_end),
                pass_fds=[write_end],
                stdout=log,
                stderr=log,
                env=env,
                start_new_session=True,
            )
        except FileNotFoundError as missing:
            os.close(read_end)
            raise DisplayFailed(f"{missing.filename} is not installed") from None
        finally:
            os.close(write_end)
        try:
            said = _ready(read_end, server)
            if not said:
                log.seek(0)
                raise DisplayFailed(f"{what} did not start: {reason(log.read())}")
            yield said
        finally:
            if server.poll() is None:
                server.terminate()
            server.wait()


def _ready(read_end, server):
    """The line the server writes once it accepts clients; "" when it wrote none in time (then
    it is stopped)."""
    with os.fdopen(read_end, "rb") as pipe:
        ready, _, _ = select.select([pipe], [], [], START_SECONDS)
        said = pipe.readline().decode().strip() if ready else ""
    if not said and server.poll() is None:
        server.kill()
    return said


def _xvfb_reason(said):
    """The line of Xvfb's output that says why: the one after "Fatal server error:", else the
    first."""
    lines = [
        line.removeprefix("(EE)").strip() for line in said.decode(errors="replace").splitlines()
    ]
    lines = [line for line in lines if line]
    if "Fatal server error:" in lines[:-1]:
        return lines[lines.index("Fatal server error:") + 1]
    return lines[0] if lines else f"no display within {START_SECONDS} s"


def _sway_reason(said):
    """sway's last error, without its time and source tags ("00:00:00.007 [ERROR] [file.c:170]
    Unable to ..."); else its last line."""
    lines = [line.strip() for line in said.decode(errors="replace").splitlines() if line.strip()]
    errors = [
        re.sub(r"^\S+ \[ERROR\] (\[[^]]*\] )*", "", line) for line in lines if "[ERROR]" in line
    ]
    if errors:
        return errors[-1]
    return lines[-1] if lines else f"no compositor within {START_SECONDS} s"


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument(
        "--wayland",
        action="store_true",
        help="run COMMAND on the headless Wayland compositor, not on Xvfb",
    )
    # Everything from COMMAND on is its own, options too.
    parser.add_argument(
        "command",
        nargs=argparse.REMAINDER,
        metavar="COMMAND [ARG...]",
        help="what runs on the display",
    )
    args = parser.parse_args(argv)
    # argparse keeps a "--" before a remainder; it only marks where COMMAND begins.
    args.command = args.command[args.command[:1] == ["--"] :]
    if not args.command:
        parser.error("no COMMAND to run")
    return args


def main(argv):
    args = parse_arguments(argv)
    try:
        with virtual_wayland() if args.wayland else virtual_display(dpi=96) as where:
            shown = where if args.wayland else {"DISPLAY": where}
            child = subprocess.Popen(args.command, env=dict(os.environ, **shown))
            try:
                return child.wait()
            except KeyboardInterrupt:
                child.send_signal(signal.SIGINT)
                child.wait()
                return 130
    except DisplayFailed as failure:
        print(failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
