#!/usr/bin/python3
"""tools/wine-session keeps its Wine server to itself: a second session on the prefix waits for
the first to end, a session started within one runs its command in it, and a session whose server
was ended under its command fails, since every Wine program on that server was ended with it.
Wine and its server are replaced by stand-ins on PATH: the server's end kills the programs that
the stand-in wine started, as Wine's server does.

    tests/scripts/wine_session_test.py"""

import os
import pathlib
import signal
import subprocess
import tempfile
import textwrap
import time
import unittest

WINE_SESSION = pathlib.Path(__file__).resolve().parents[2] / "tools" / "wine-session"

STAND_INS = {
    # Wine's cmd alone reads its input, and answers the echo at the end of each line; anything
    # else is done at once.
    "wine": """\
        here=$(dirname "$0")
        echo "wine $*" >> "$here/log"
        if [ "$*" = cmd ]; then
          echo $$ >> "$here/programs"
          while read -r line; do
            [[ $line != *"echo "* ]] || echo "${line##*echo }"
          done
        fi
        """,
    "wineserver": """\
        here=$(dirname "$0")
        echo "wineserver $*" >> "$here/log"
        if [ "$1" = -k ] && [ -f "$here/programs" ]; then
          xargs kill < "$here/programs" 2>/dev/null
          rm "$here/programs"
        fi
        exit 0
        """,
    "localedef": 'mkdir -p "${@: -1}"\n',
}

ENDED = "the Wine server was ended"

CASES = {
    # name: (command, expected status, whether the session says its server was ended)
    "a command's pass is the session's": ("exit 0", 0, False),
    "a command's failure is the session's": ("exit 3", 3, False),
    "a server ended under the command fails the session": ("wineserver -k", 1, True),
    "a failing command keeps its status when the server was ended": (
        "wineserver -k; exit 4",
        4,
        True,
    ),
    "a session within the session runs its command in it": (
        f"{WINE_SESSION} sh -c 'exit 5'",
        5,
        False,
    ),
}


def end_left_running(session):
    """A session that did not end in time leaves nothing of it running: it, its stand-in wine
    and its command are one process group."""
    if session.poll() is None:
        os.killpg(session.pid, signal.SIGKILL)
        session.communicate()


class WineSession(unittest.TestCase):
    def setUp(self):
        self.new_prefix()

    def new_prefix(self):
        """A prefix made ready, in a folder of its own with the stand-ins."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)
        self.stand_ins = self.folder / "bin"
        self.stand_ins.mkdir()
        for name, body in STAND_INS.items():
            script = self.stand_ins / name
            script.write_text("#!/usr/bin/env bash\n" + textwrap.dedent(body))
            script.chmod(0o755)
        prefix = self.folder / "prefix"
        prefix.mkdir()
        (prefix / ".kadenzo-ready").touch()
        self.env = dict(
            os.environ, PATH=f"{self.stand_ins}:{os.environ['PATH']}", WINEPREFIX=str(prefix)
        )
        for name in ("KADENZO_WINE_SESSION", "KADENZO_WINE_SESSION_HELD"):
            self.env.pop(name, None)

    def start(self, shell_command):
        session = subprocess.Popen(
            [str(WINE_SESSION), "sh", "-c", shell_command],
            env=self.env,
            cwd=self.folder,
            text=True,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            start_new_session=True,
        )
        self.addCleanup(end_left_running, session)
        return session

    def servers_started(self):
        return (self.stand_ins / "log").read_text().splitlines().count("wineserver -p")

    def test_the_session_answers_for_its_server(self):
        for name, (command, status, ended) in CASES.items():
            with self.subTest(name):
                self.new_prefix()
                session = self.start(command)
                _, stderr = session.communicate(timeout=30)
                self.assertEqual(session.returncode, status, stderr)
                self.assertEqual(ENDED in stderr, ended, stderr)
                self.assertEqual(self.servers_started(), 1)

    def test_a_second_session_waits_for_the_first_to_end(self):
        first = self.start("echo first began >> order; sleep 1; echo first ended >> order")
        while not (self.folder / "order").exists():
            time.sleep(0.05)
        second = self.start("echo second began >> order")
        _, first_stderr = first.communicate(timeout=30)
        _, second_stderr = second.communicate(timeout=30)
        self.assertEqual(
            (first.returncode, second.returncode), (0, 0), first_stderr + second_stderr
        )
        self.assertEqual(
            (self.folder / "order").read_text().splitlines(),
            ["first began", "first ended", "second began"],
        )
        self.assertIn("waiting for the session already running", second_stderr)
        self.assertNotIn(ENDED, first_stderr)


if __name__ == "__main__":
    unittest.main()
