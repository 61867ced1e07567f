"""What /proc shows of a process: its CPU time, its resident memory and, for each thread, its
voluntary context switches (each one a sleep that ended in a wake-up); how to find a program's
process under Wine and the Wine server it talks to; and the ratios of two subjects' figures.
Used by run-bench and bench/onscreen.py."""

import os
import re
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(stat_text):
    """User and system time of a /proc/PID/stat line, in clock ticks. The name in parentheses
    may hold spaces and parentheses of its own: the fields start after the last one."""
    fields = stat_text.rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def status_value(status_text, name):
    """The number of a "Name:  value [kB]" line of a status file; 0 when there is none."""
    for line in status_text.splitlines():
        if line.startswith(name + ":"):
            return int(line.split()[1])
    return 0


def read(path):
    with open(path) as file:
        return file.read()


class Sample:
    """A process now, read from proc (a /proc of the same layout)."""

    def __init__(self, pid, proc="/proc"):
        self.time = time.monotonic()
        self.cpu_s = cpu_ticks(read(f"{proc}/{pid}/stat")) / CLOCK_TICKS
        self.rss_kb = status_value(read(f"{proc}/{pid}/status"), "VmRSS")
        self.switches = {}
        for task in os.listdir(f"{proc}/{pid}/task"):
            try:
                self.switches[task] = status_value(
                    read(f"{proc}/{pid}/task/{task}/status"), "voluntary_ctxt_switches"
                )
            except FileNotFoundError:  # the thread ended while the others were read
                pass

    def wakeups_since(self, earlier):
        """Counted per thread: a thread that ended meanwhile takes its count with it, one that
        started counts from zero."""
        return sum(count - earlier.switches.get(task, 0) for task, count in self.switches.items())


def wine_process_pid(exe_name, prefix, proc="/proc"):
    """The process in which Wine runs exe_name on prefix: Wine writes the program's command line
    (its path, then its arguments) over the process's first argument, where the launchers
    before it (wine-session's shell, flock, wine) name the file among their later ones; another
    prefix's copy of it has another WINEPREFIX. None when there is none yet."""
    program = re.compile(rf'(^|[/\\]){re.escape(exe_name)}("|\s|$)', re.IGNORECASE)
    for entry in os.listdir(proc):
        if not entry.isdigit():
            continue
        try:
            if not program.search(read(f"{proc}/{entry}/cmdline").split("\0")[0]):
                continue
            if f"WINEPREFIX={prefix}" in read(f"{proc}/{entry}/environ").split("\0"):
                return int(entry)
        except OSError:
            continue
    return None


def wineserver_pid(prefix, proc="/proc"):
    """The Wine server of prefix: the one working in its server folder, which Wine names after
    the prefix's device and inode in hexadecimal. None when none runs."""
    found = os.stat(prefix)
    folder = f"server-{found.st_dev:x}-{found.st_ino:x}"
    for entry in os.listdir(proc):
        if not entry.isdigit():
            continue
        try:
            # Debian's is wineserver64, or wineserver32.
            if not read(f"{proc}/{entry}/comm").startswith("wineserver"):
                continue
            if os.path.basename(os.readlink(f"{proc}/{entry}/cwd")) == folder:
                return int(entry)
        except OSError:
            continue
    return None


def ratios(own, base, floor):
    """own / base for each run, of magnitudes (a phase may be early, negative), the base taken
    as floor at least: a base below what can be measured would make any ratio."""
    return [abs(o) / max(abs(b), floor) for o, b in zip(own, base, strict=True)]
