#!/usr/bin/python3
"""Every script of tools/, bench/ and tests/ (every executable file there), and every built
program named on the command line, answers --help with its usage on standard output and exit
status 0, and does nothing else: no display, no Wine, no packages.

    tests/scripts/help_test.py [PROGRAM...]"""

import os
import pathlib
import subprocess
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ("tools", "bench", "tests")
# Built programs to ask as well, such as the scenario runner; they live in a build folder.
PROGRAMS = [pathlib.Path(argument) for argument in sys.argv[1:] if not argument.startswith("-")]


def scripts():
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            # The browser tests' npm packages are not ours, and some of their scripts install
            # browsers whatever they are given.
            if "node_modules" in path.parts:
                continue
            if path.is_file() and os.access(path, os.X_OK):
                yield path


def asked():
    for script in scripts():
        yield str(script.relative_to(ROOT)), script
    for program in PROGRAMS:
        yield program.name, program


class HelpTest(unittest.TestCase):
    def test_every_script_answers_help(self):
        # Nothing a script could start on its own is within reach.
        env = {"PATH": "/usr/bin:/bin", "HOME": os.environ.get("HOME", "/"), "LANG": "C.UTF-8"}
        for name, script in asked():
            with self.subTest(name):
                answer = subprocess.run(
                    [str(script), "--help"],
                    capture_output=True,
                    text=True,
                    env=env,
                    timeout=30,
                    stdin=subprocess.DEVNULL,
                )
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertIn(
                    script.name.split(".")[0].split("_")[0],
                    answer.stdout,
                    "the usage names the script",
                )


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
