#!/usr/bin/python3
"""A pointer device on the seat of a wlroots compositor, held until this process ends.

    WAYLAND_DISPLAY=... tools/virtual_pointer.py

A headless compositor has no input device, so its seat offers programs no pointer and clicks
reach nobody. This client asks for a virtual pointer (zwlr_virtual_pointer_manager_v1) and keeps
it; the compositor's own cursor commands (swaymsg seat - cursor ...) then reach the programs. It
speaks the Wayland wire format itself: three requests and two events are all it needs."""

import argparse
import os
import socket
import struct
import sys

DISPLAY, REGISTRY, SYNC_DONE, SEAT, MANAGER, POINTER = range(1, 7)
WANTED = ("wl_seat", "zwlr_virtual_pointer_manager_v1")


def request(target, opcode, *words, interface=None):
    """One request: its words, with a (name, interface, version, new id) bind when interface is
    given."""
    body = b"".join(struct.pack("<I", word) for word in words[:1])
    if interface is not None:
        name = interface.encode() + b"\0"
        body += struct.pack("<I", len(name)) + name + b"\0" * (-len(name) % 4)
    body += b"".join(struct.pack("<I", word) for word in words[1:])
    return struct.pack("<II", target, (8 + len(body)) << 16 | opcode) + body


def events(connection):
    """(object, opcode, body) of every event the compositor sends, until it hangs up."""
    pending = b""
    while chunk := connection.recv(4096):
        pending += chunk
        while len(pending) >= 8:
            target, word = struct.unpack_from("<II", pending)
            if len(pending) < word >> 16:
                break
            yield target, word & 0xFFFF, pending[8 : word >> 16]
            pending = pending[word >> 16 :]


def announced_globals(connection, stream):
    """The compositor's globals by interface, up to the reply to a sync sent after asking."""
    connection.sendall(request(DISPLAY, 1, REGISTRY) + request(DISPLAY, 0, SYNC_DONE))
    found = {}
    for target, opcode, body in stream:
        if target == REGISTRY and opcode == 0:
            name, length = struct.unpack_from("<II", body)
            found[body[8 : 8 + length - 1].decode()] = name
        elif target == SYNC_DONE:
            return found
    return found


def main():
    argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    ).parse_args()
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(
        os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), os.environ["WAYLAND_DISPLAY"])
    )
    stream = events(connection)
    found = announced_globals(connection, stream)
    missing = [interface for interface in WANTED if interface not in found]
    if missing:
        sys.exit(f"the compositor offers no {', '.join(missing)}")
    connection.sendall(
        request(REGISTRY, 0, found["wl_seat"], 1, SEAT, interface="wl_seat")
        + request(REGISTRY, 0, found[WANTED[1]], 1, MANAGER, interface=WANTED[1])
        + request(MANAGER, 0, SEAT, POINTER)
    )
    for target, opcode, body in stream:
        if target == DISPLAY and opcode == 0:
            sys.exit(f"the compositor refused the virtual pointer (error {body.hex()})")


if __name__ == "__main__":
    main()
