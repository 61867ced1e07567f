#!/usr/bin/python3
"""tools/wine-run starts a Windows test program again only when Wine ended it before it wrote
anything; every other result, pass or fail, is the program's own and is passed on as it is. Wine
is replaced by a stand-in on PATH that behaves as told, attempt by attempt."""

import os
import pathlib
import subprocess
import tempfile
import textwrap
import unittest

WINE_RUN = pathlib.Path(__file__).resolve().parents[2] / "tools" / "wine-run"

# What the stand-in does on each attempt: (status, stdout, stderr).
SILENT_FAILURE = (3, "", "")
PASSES = (0, "[  PASSED  ] 1 test.\n", "")
FAILS_SAYING_WHY = (1, "[  FAILED  ] BeatTest.Lamps\n", "")
CRASH_REPORTED = (5, "", "wine: Unhandled page fault\n")

CASES = {
    # name: (attempts, expected status, expected attempts made, expected stdout)
    "a silent failure is started again": ([SILENT_FAILURE, PASSES], 0, 2, PASSES[1]),
    "a pass is passed on": ([PASSES], 0, 1, PASSES[1]),
    "a failure that says why is the program's": ([FAILS_SAYING_WHY, PASSES], 1, 1,
                                                 FAILS_SAYING_WHY[1]),
    "a crash Wine reports is the program's": ([CRASH_REPORTED, PASSES], 5, 1, ""),
    "a second silent failure is the result": ([SILENT_FAILURE, SILENT_FAILURE, PASSES], 3, 2, ""),
}


def stand_in(folder, attempts):
    """A wine that counts its starts in folder/count and acts out attempts in turn."""
    branches = "".join(
        f'  {n}) printf %s {quoted(out)}; printf %s {quoted(err)} >&2; exit {status} ;;\n'
        for n, (status, out, err) in enumerate(attempts, start=1))
    script = folder / "wine"
    script.write_text(textwrap.dedent("""\
        #!/usr/bin/env bash
        count=$(( $(cat "$(dirname "$0")/count" 2>/dev/null || echo 0) + 1 ))
        echo $count > "$(dirname "$0")/count"
        case $count in
        """) + branches + "esac\n")
    script.chmod(0o755)


def quoted(text):
    return "'" + text.replace("'", "'\\''") + "'"


class WineRun(unittest.TestCase):
    def test_only_a_silent_failure_is_started_again(self):
        for name, (attempts, status, made, stdout) in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                folder = pathlib.Path(folder)
                stand_in(folder, attempts)
                env = dict(os.environ, PATH=f"{folder}:{os.environ['PATH']}")
                result = subprocess.run([str(WINE_RUN), "beat_tests.exe"], env=env, text=True,
                                        capture_output=True, timeout=30)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(int((folder / "count").read_text()), made)
                self.assertEqual(result.stdout, stdout)
                if made == 2:
                    self.assertIn("before it wrote anything", result.stderr)


if __name__ == "__main__":
    unittest.main()
