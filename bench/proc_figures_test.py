#!/usr/bin/python3
"""/proc read into CPU time and wake-ups, a program's process and Wine server found in it, and
the ratios of two subjects' runs."""

import os
import tempfile
import unittest

from proc_figures import (
    CLOCK_TICKS,
    Sample,
    cpu_ticks,
    ratios,
    status_value,
    wine_process_pid,
    wineserver_pid,
)

# pid (comm) state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime
STAT = "{pid} ({comm}) S 1 1 1 0 -1 4194560 10 0 0 0 {utime} {stime} 0 0 20 0 3 0 100\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def fake_process(
    proc, pid, comm="Kadenzo.exe", args=(), utime=0, stime=0, threads=None, prefix="/w/wine-prefix"
):
    write(f"{proc}/{pid}/stat", STAT.format(pid=pid, comm=comm, utime=utime, stime=stime))
    write(f"{proc}/{pid}/status", f"Name:\t{comm}\nVmRSS:\t  2048 kB\n")
    write(f"{proc}/{pid}/comm", comm + "\n")
    write(f"{proc}/{pid}/cmdline", "".join(arg + "\0" for arg in args))
    write(f"{proc}/{pid}/environ", f"HOME=/root\0WINEPREFIX={prefix}\0WINEDEBUG=-all\0")
    for task, switches in (threads or {}).items():
        write(
            f"{proc}/{pid}/task/{task}/status",
            f"Name:\t{comm}\nvoluntary_ctxt_switches:\t{switches}\n"
            "nonvoluntary_ctxt_switches:\t7\n",
        )


class StatAndStatus(unittest.TestCase):
    def test_cpu_ticks_after_the_last_parenthesis_of_the_name(self):
        for comm in ("Kadenzo.exe", "a b) 1 2 (c", ")"):
            with self.subTest(comm=comm):
                self.assertEqual(cpu_ticks(STAT.format(pid=7, comm=comm, utime=30, stime=12)), 42)

    def test_status_value_by_its_whole_name(self):
        text = (
            "Name:\twine\nvoluntary_ctxt_switches:\t15\n"
            "nonvoluntary_ctxt_switches:\t4\nVmRSS:\t 1234 kB\n"
        )
        for name, value in (
            ("voluntary_ctxt_switches", 15),
            ("nonvoluntary_ctxt_switches", 4),
            ("VmRSS", 1234),
            ("VmHWM", 0),
        ):
            with self.subTest(name=name):
                self.assertEqual(status_value(text, name), value)


class Samples(unittest.TestCase):
    def test_cpu_memory_and_wakeups_of_the_threads_present_at_each_sample(self):
        with tempfile.TemporaryDirectory() as proc:
            fake_process(
                proc,
                10,
                utime=CLOCK_TICKS,
                stime=CLOCK_TICKS // 2,
                threads={"10": 5, "11": 100, "12": 3},
            )
            earlier = Sample(10, proc)
            self.assertEqual(earlier.cpu_s, 1.5)
            self.assertEqual(earlier.rss_kb, 2048)
            # Thread 11 ended; 13 started and has slept twice.
            os.remove(f"{proc}/10/task/11/status")
            os.rmdir(f"{proc}/10/task/11")
            fake_process(
                proc,
                10,
                utime=2 * CLOCK_TICKS,
                stime=CLOCK_TICKS,
                threads={"10": 9, "12": 3, "13": 2},
            )
            later = Sample(10, proc)
            self.assertEqual(later.cpu_s, 3.0)
            self.assertEqual(later.wakeups_since(earlier), 4 + 0 + 2)


class FindingWineProcesses(unittest.TestCase):
    def test_the_process_wine_runs_the_program_in_not_its_launchers(self):
        with tempfile.TemporaryDirectory() as proc:
            exe = "/b/bench/windows/kadenzo-baseline-dialog.exe"
            fake_process(proc, 20, "wine-session", ["bash", "/t/wine-session", "wine", exe, "120"])
            fake_process(proc, 21, "wine", ["/usr/lib/wine/wine64", exe, "120"])
            fake_process(
                proc,
                22,
                "kadenzo-baselin",
                ["/b/bench/windows/kadenzo-baseline-dialog-lamps.exe", "120"],
            )
            fake_process(proc, 23, "kadenzo-baselin", [exe + " 120", "", ""])
            fake_process(proc, 24, "Kadenzo.exe", ['"Z:\\b c\\src\\ui\\Kadenzo.exe"'])
            fake_process(proc, 25, "Kadenzo.exe", ["/o/src/ui/Kadenzo.exe"], prefix="/o/prefix")
            for exe_name, pid in (
                ("kadenzo-baseline-dialog.exe", 23),
                ("Kadenzo-Baseline-Dialog-Lamps.exe", 22),
                ("kadenzo.exe", 24),
                ("kadenzo-probe.exe", None),
            ):
                with self.subTest(exe_name):
                    self.assertEqual(wine_process_pid(exe_name, "/w/wine-prefix", proc), pid)
            self.assertEqual(wine_process_pid("Kadenzo.exe", "/o/prefix", proc), 25)

    def test_the_server_working_in_the_prefixs_folder(self):
        with tempfile.TemporaryDirectory() as root:
            proc, prefix = f"{root}/proc", f"{root}/wine-prefix"
            os.makedirs(prefix)
            found = os.stat(prefix)
            for pid, comm, folder in (
                (30, "wineserver", "server-fd00-1"),  # another prefix's
                (31, "bash", f"server-{found.st_dev:x}-{found.st_ino:x}"),
                (32, "wineserver64", f"server-{found.st_dev:x}-{found.st_ino:x}"),
            ):
                fake_process(proc, pid, comm)
                os.makedirs(f"{root}/tmp/{folder}", exist_ok=True)
                os.symlink(f"{root}/tmp/{folder}", f"{proc}/{pid}/cwd")
            self.assertEqual(wineserver_pid(prefix, proc), 32)
            os.remove(f"{proc}/32/cwd")
            self.assertIsNone(wineserver_pid(prefix, proc))


class Ratios(unittest.TestCase):
    def test_magnitudes_run_by_run_against_a_floored_base(self):
        for name, own, base, expected in (
            ("run by run", [3.0, 8.0], [1.5, 2.0], [2.0, 4.0]),
            ("early phases count by their size", [-4.0, 2.0], [2.0, -4.0], [2.0, 0.5]),
            ("a base below the floor", [0.5], [0.01], [5.0]),
        ):
            with self.subTest(name):
                self.assertEqual(ratios(own, base, floor=0.1), expected)

    def test_runs_that_do_not_pair_up_are_an_error(self):
        with self.assertRaises(ValueError):
            ratios([1.0, 2.0], [1.0], floor=0.1)


if __name__ == "__main__":
    unittest.main()
