"""Presses of one key on a grid, each with the span of time in which it really reached the display
server, in milliseconds: on X11 the server's own stamp of the key event, read through the RECORD
extension (a span of no width); where the server's stamps cannot be had (Wayland), the moments
just before and after the driver sent the key. The program's tick and both clocks count
monotonic milliseconds, so differences of them compare."""

import threading
import time

from Xlib import X, XK, display
from Xlib.ext import record, xtest
from Xlib.protocol import rq

from realtime import Failure

# How long to wait for the server to report the last press once it has been sent.
REPORT_SECONDS = 2.0


def press_every(seconds, count, press):
    """press(), count times, on a grid of seconds."""
    start = time.monotonic()
    for k in range(count):
        time.sleep(max(0.0, start + k * seconds - time.monotonic()))
        press()


def bracketed_presses(seconds, count, press):
    """press() on a grid, each press known to lie between the moments before and after it."""
    spans = []

    def bracketed():
        before = time.monotonic() * 1000
        press()
        spans.append((before, time.monotonic() * 1000))

    press_every(seconds, count, bracketed)
    return spans


class X11KeyStamps:
    """Every press of one key on an X display as the server stamps it, recorded while the block
    runs."""

    def __init__(self, display_name, keysym_name):
        self.control = display.Display(display_name)
        self.recording = display.Display(display_name)
        self.keycode = self.control.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        self.stamps = []
        self.reported = threading.Condition()
        self.recording_started = threading.Event()

    def __enter__(self):
        self.context = self.control.record_create_context(
            0,
            [record.AllClients],
            [
                {
                    "core_requests": (0, 0),
                    "core_replies": (0, 0),
                    "ext_requests": (0, 0, 0, 0),
                    "ext_replies": (0, 0, 0, 0),
                    "delivered_events": (0, 0),
                    "device_events": (X.KeyPress, X.KeyPress),
                    "errors": (0, 0),
                    "client_started": False,
                    "client_died": False,
                }
            ],
        )
        # The context exists on the server before the other connection enables it.
        self.control.sync()
        self.thread = threading.Thread(
            target=self.recording.record_enable_context,
            args=(self.context, self._on_record),
            daemon=True,
        )
        self.thread.start()
        # A press sent before the server records would go unstamped.
        if not self.recording_started.wait(REPORT_SECONDS):
            self.__exit__()
            raise Failure(f"waited {REPORT_SECONDS} s for the X server to start recording keys")
        return self

    def __exit__(self, *_):
        self.control.record_disable_context(self.context)
        self.control.flush()
        self.thread.join(REPORT_SECONDS)
        self.control.record_free_context(self.context)
        self.control.close()
        self.recording.close()
        return False

    def _on_record(self, reply):
        if reply.category == record.StartOfData:
            self.recording_started.set()
        if reply.category != record.FromServer:
            return
        data = reply.data
        while data:
            event, data = rq.EventField(None).parse_binary_value(
                data, self.recording.display, None, None
            )
            if event.type == X.KeyPress and event.detail == self.keycode:
                with self.reported:
                    self.stamps.append(event.time)
                    self.reported.notify_all()

    def press(self):
        xtest.fake_input(self.control, X.KeyPress, self.keycode)
        xtest.fake_input(self.control, X.KeyRelease, self.keycode)
        self.control.flush()

    def wait_for(self, count):
        with self.reported:
            self.reported.wait_for(lambda: len(self.stamps) >= count, REPORT_SECONDS)
        if len(self.stamps) < count:
            raise Failure(f"the X server reported {len(self.stamps)} of {count} presses")
        return self.stamps[:count]


def x11_presses(display_name, key, seconds, count):
    """count presses of key on a grid of seconds through XTest, as the X server stamped them."""
    with X11KeyStamps(display_name, key) as recorded:
        press_every(seconds, count, recorded.press)
        stamps = recorded.wait_for(count)
    # The server's stamps are a wrapping 32-bit count of milliseconds.
    first = stamps[0]
    return [(first + ((stamp - first) & 0xFFFFFFFF),) * 2 for stamp in stamps]
