"""brindlecove-tty on a real pseudo-terminal, in the locales a bare console,
an ssh session without locale forwarding or a stock container give it.

The shortest win is typed as phrases, with a Cyrillic letter typed too many and
rubbed out by Backspace, and a line fetched back with the Up arrow; the game
must end won, and leave with status 0 when asked to. What the story tells is
held against the replay driver's own record of the same presses.

Run by CTest with BRINDLECOVE_TTY and BRINDLECOVE_REPLAY naming the programs.
"""

import json
import os
import select
import shutil
import subprocess
import tempfile
import termios
import unittest

TTY = os.environ["BRINDLECOVE_TTY"]
REPLAY = os.environ["BRINDLECOVE_REPLAY"]

PROMPT = "Что дальше? ".encode()
YES_OR_NO = "(да/нет) ".encode()
BACKSPACE = b"\x7f"
UP = b"\x1b[A"
EOT = b"\x04"
GIVE_UP_AFTER = 60  # seconds without a byte: the game has hung, not merely slowed

# The shortest win as typed, with the presses each line makes. A line of None
# is fetched back from the history with the Up arrow: the line it names.
WIN = [
    ("на юг", ["cmdS"]),
    ("иди на запад", ["cmdW"]),
    ("открой холодильникк" + "\b", ["cmd5", "cmdA2", "cmdEnter"]),
    ("открой пиво", ["cmd5", "cmdA3", "cmdEnter"]),
    ("на восток", ["cmdE"]),
    ("на север", ["cmdN"]),
    ("открой компьютер", ["cmd5", "cmdA6", "cmdEnter"]),
    ("на юг", ["cmdS"]),
    ("↑на восток", ["cmdE"]),
    ("почини магнитофон", ["cmd8", "cmdA7", "cmdEnter"]),
    ("на запад", ["cmdW"]),
    ("сломай шкаф", ["cmd7", "cmdA5", "cmdEnter"]),
    ("на юг", ["cmdS"]),
    ("отправь магнитофон", ["cmd6", "cmdA7", "cmdEnter"]),
]


def keystrokes(phrase, typed_before):
    """The bytes a player sends for a phrase: "\\b" is Backspace, and a
    leading "↑" fetches the phrase back from the lines typed before."""
    if phrase.startswith("↑"):
        wanted = phrase[1:]
        back = list(reversed(typed_before)).index(wanted) + 1
        return UP * back + b"\r", wanted
    keys = phrase.replace("\b", BACKSPACE.decode()).encode()
    return keys + b"\r", phrase.replace("к\b", "")


def replayed(presses):
    """The replay driver's lines for the presses, the started game first."""
    done = subprocess.run([REPLAY], input="\n".join(presses) + "\n", capture_output=True,
                          text=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


class Terminal:
    """The game on a pseudo-terminal this test owns, read as it writes."""

    def __init__(self, env):
        self.master, slave = os.openpty()
        self.process = subprocess.Popen([TTY], stdin=slave, stdout=slave, stderr=slave, env=env,
                                        start_new_session=True, close_fds=True)
        os.close(slave)
        self.out = b""

    def wait_for(self, wanted, start):
        """Reads until `wanted` stands in the output after `start`; returns where it ends."""
        while (found := self.out.find(wanted, start)) < 0:
            ready, _, _ = select.select([self.master], [], [], GIVE_UP_AFTER)
            if not ready:
                raise AssertionError(f"no {wanted!r} after {self.out[start:][-300:]!r}")
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the game is gone: the terminal's other end is closed
                chunk = b""
            if not chunk:
                raise AssertionError(f"the game ended before {wanted!r}: {self.out[-300:]!r}")
            self.out += chunk
        return found + len(wanted)

    def type(self, keys, then=PROMPT):
        start = len(self.out)
        os.write(self.master, keys)
        return self.wait_for(then, start)

    def finish(self):
        """Reads to the end and returns the exit status."""
        while True:
            ready, _, _ = select.select([self.master], [], [], GIVE_UP_AFTER)
            if not ready:
                raise AssertionError(f"the game did not end: {self.out[-300:]!r}")
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            self.out += chunk
        os.close(self.master)
        return self.process.wait()


def plain(text):
    """Text as said, whatever the lines and blanks it was wrapped into."""
    return " ".join(text.split())


class PseudoTerminalTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.TemporaryDirectory(prefix="brindlecove-locales-")
        # The game kept in play goes here, never to the home of whoever runs the tests.
        cls.state = tempfile.TemporaryDirectory(prefix="brindlecove-state-")
        cls.made = {}
        for name, source, charmap in [("ru_RU.KOI8-R", "ru_RU", "KOI8-R"),
                                      ("en_US.ISO-8859-1", "en_US", "ISO-8859-1")]:
            made = subprocess.run(["localedef", "-i", source, "-f", charmap,
                                   os.path.join(cls.locales.name, name)], capture_output=True)
            cls.made[name] = made.returncode == 0 and os.path.isdir(
                os.path.join(cls.locales.name, name))

    @classmethod
    def tearDownClass(cls):
        cls.locales.cleanup()
        cls.state.cleanup()

    def environments(self):
        base = {"TERM": "xterm", "PATH": "/usr/bin:/bin", "COLUMNS": "10000",
                "XDG_STATE_HOME": self.state.name}
        yield "unset", dict(base)
        yield "LANG=C", dict(base, LANG="C")
        yield "LC_ALL=POSIX", dict(base, LC_ALL="POSIX")
        yield "LANG=C.UTF-8", dict(base, LANG="C.UTF-8")
        for name in ("ru_RU.KOI8-R", "en_US.ISO-8859-1"):
            if self.made[name]:
                yield name, dict(base, LOCPATH=self.locales.name, LC_ALL=name)
            else:
                print(f"localedef cannot make {name} here: that locale is left out")

    def test_the_shortest_win_typed_in_every_locale(self):
        presses = [press for _, line in WIN for press in line]
        told = [plain(p) for record in replayed(presses) for p in record["appended"]]
        for name, env in self.environments():
            with self.subTest(locale=name):
                game = Terminal(env)
                game.wait_for(PROMPT, 0)
                typed = []
                for phrase, _ in WIN:
                    keys, line = keystrokes(phrase, typed)
                    typed.append(line)
                    start = len(game.out)
                    game.type(keys)
                    # The line as the terminal shows it, whole letters only.
                    if not phrase.startswith("↑"):  # a line fetched back is redrawn in pieces
                        self.assertIn(line, game.out[start:].decode("utf-8"))
                game.type(b"q\r", then=YES_OR_NO)
                game.type("да\r".encode(), then="Ну, бывай!".encode())
                status = game.finish()
                self.assertEqual(status, 0)
                shown = plain(game.out.decode("utf-8"))  # strictly UTF-8: no letter cut in half
                for paragraph in told:
                    self.assertIn(paragraph, shown)
                self.assertNotIn("это что вообще", shown)

    def test_ctrl_d_at_the_prompt_leaves_quietly(self):
        for name, env in self.environments():
            with self.subTest(locale=name):
                game = Terminal(env)
                start = game.wait_for(PROMPT, 0)
                # Out of line mode once the prompt shows: in line mode the terminal would
                # hand a Ctrl-D typed now to the game as a NUL, which does nothing.
                self.assertFalse(termios.tcgetattr(game.master)[3] & termios.ICANON)
                os.write(game.master, EOT)
                self.assertEqual(game.finish(), 0)
                after = game.out[start:].decode("utf-8")
                self.assertIn("Ну, бывай!", after)
                self.assertNotIn("^D", after)

    def test_a_nul_at_the_prompt_is_no_command(self):
        """Ctrl-@ or Ctrl-Space (a NUL) does nothing: on an empty line it does not end
        the game, and inside a line it is neither a letter nor a blank."""
        for name, env in self.environments():
            with self.subTest(locale=name):
                game = Terminal(env)
                game.wait_for(PROMPT, 0)
                for keys in ("\0статус", "ста\0тус", "статус\0"):
                    start = len(game.out)
                    game.type(keys.encode() + b"\r")
                    self.assertIn("Ходов: 0.", game.out[start:].decode("utf-8"), repr(keys))
                os.write(game.master, EOT)
                self.assertEqual(game.finish(), 0)


if __name__ == "__main__":
    unittest.main()
