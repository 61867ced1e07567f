"""Checks of figures taken in real time that tell a fault of the program from a machine too loaded
to say anything. Each check holds the program against what its driver really did, allows it the
time that the machine kept it (and the display server and the observer) waiting for a core, and
when even that leaves the figure open, tries once more before it blames the machine."""

import collections
import os
import threading

# Of one core, over the time a thread is seen: see Witness._busy_threads.
BUSY_SHARE = 0.3


class Failure(Exception):
    pass


class MachineTooLoaded(Failure):
    pass


# passed: the figure is what it must be; what: the check and its figures; unclear: why this run
# cannot tell (None when it can: a figure that did not pass is then the program's fault).
Verdict = collections.namedtuple("Verdict", "passed what unclear")


def _processes():
    """{pid: (parent pid, comm, argv)} of every process that can be read."""
    found = {}
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as stat:
                fields = stat.read()
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                argv = cmdline.read().decode(errors="replace").split("\0")
        except OSError:
            continue
        comm = fields[fields.index("(") + 1 : fields.rindex(")")]
        found[int(entry)] = (int(fields[fields.rindex(")") + 2 :].split()[1]), comm, argv)
    return found


def _witnessed_pids(pids):
    """The processes that an input or a change on screen passes through: the given ones, the test
    itself and everything its parent started (the program, the desktop, the accessibility bus),
    the X server of this display and Wine's server."""
    processes = _processes()
    display = os.environ.get("DISPLAY")
    roots = set(pids) | {os.getpid(), os.getppid()}
    for pid, (_, comm, argv) in processes.items():
        if comm == "wineserver" or (comm == "Xvfb" and display in argv):
            roots.add(pid)
    found, grown = set(), roots
    while grown:
        found |= grown
        grown = {
            pid for pid, (parent, _, _) in processes.items() if parent in grown and pid not in found
        }
    return found


def _run_queue_waits(pids):
    """{(pid, tid): (ns running, ns runnable but waiting for a core)} of each thread of pids."""
    waits = {}
    for pid in pids:
        try:
            tids = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tids:
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat", encoding="ascii") as stat:
                    running, waiting = stat.read().split()[:2]
                    waits[(pid, tid)] = int(running), int(waiting)
            except (OSError, IndexError, ValueError):
                continue
    return waits


class Witness:
    """How long the machine kept the path of events waiting during a block: the most that any one
    of its threads was runnable and had no core within any WINDOW_S of the block, in ms; one event
    is late by no more than that. Threads are sampled every SAMPLE_S, each from when it is first
    seen, so a program that starts inside the block is not charged with its start."""

    SAMPLE_S = 0.1
    WINDOW_S = 0.5
    RESCAN_EVERY = 5  # samples between looks for new processes

    def __init__(self, *pids):
        self.pids = pids
        self.waited_ms = self.total_waited_ms = 0.0
        self.samples = []
        self.stopped = threading.Event()

    def __enter__(self):
        self.sampler = threading.Thread(target=self._sample, daemon=True)
        self.sampler.start()
        return self

    def __exit__(self, *_):
        self.stopped.set()
        self.sampler.join()
        self.waited_ms = self._longest_wait_ns() / 1e6
        self.total_waited_ms = self._total_wait_ns() / 1e6
        return False

    def _sample(self):
        pids = _witnessed_pids(self.pids)
        while True:
            self.samples.append(_run_queue_waits(pids))
            if self.stopped.wait(self.SAMPLE_S):
                break
            if len(self.samples) % self.RESCAN_EVERY == 0:
                pids = _witnessed_pids(self.pids)
        self.samples.append(_run_queue_waits(pids))

    def _longest_wait_ns(self):
        span = round(self.WINDOW_S / self.SAMPLE_S)
        busy = self._busy_threads()
        longest = 0
        for k, later in enumerate(self.samples):
            for earlier in self.samples[max(0, k - span) : k]:
                for thread, (_, waited) in later.items():
                    if thread in earlier and thread not in busy:
                        longest = max(longest, waited - earlier[thread][1])
        return longest

    def _first_and_last(self):
        """{thread: ((sample index, (ns running, ns waiting)) when first seen, ... when last)}."""
        seen = {}
        for k, sample in enumerate(self.samples):
            for thread, times in sample.items():
                seen[thread] = (seen.get(thread, ((k, times),))[0], (k, times))
        return seen

    def _total_wait_ns(self):
        """The most that one thread, busy or not, waited for a core in the whole block: how much
        longer than on a machine of its own a job may have taken."""
        return max(
            (last[1] - first[1] for (_, first), (_, last) in self._first_and_last().values()),
            default=0,
        )

    def _busy_threads(self):
        """The threads that ran for BUSY_SHARE of the time they were seen or more: a thread that
        hardly ever sleeps waits for its turn, not for events, and delays none of them by more
        than a time slice."""
        sample_ns = self.SAMPLE_S * 1e9
        return {
            thread
            for thread, ((k0, first), (k1, last)) in self._first_and_last().items()
            if k1 > k0 and last[0] - first[0] >= BUSY_SHARE * (k1 - k0) * sample_ns
        }


def check_in_real_time(attempt):
    """attempt(retry) runs the action and returns its Verdict; retry is False the first time. A
    verdict that cannot tell is tried once more; when neither try can tell, a figure that passed
    is taken with that said, and one that did not fails as a machine too loaded."""
    for retry in (False, True):
        verdict = attempt(retry)
        if not verdict.unclear:
            if not verdict.passed:
                raise Failure(verdict.what)
            print("ok:", verdict.what)
            return
        if not retry:
            print(f"trying again, this run cannot tell: {verdict.unclear} ({verdict.what})")
    if verdict.passed:
        print(f"ok, as far as a loaded machine tells ({verdict.unclear}):", verdict.what)
        return
    raise MachineTooLoaded(
        f"the machine was too loaded to tell: {verdict.unclear}; not judged: " f"{verdict.what}"
    )
