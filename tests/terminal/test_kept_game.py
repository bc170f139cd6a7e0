"""The game in play kept as it goes: brindlecove-tty killed with kill -9 in the
middle of the shortest win comes back with --continue at the same press and
wins with the presses that are left; Ctrl-C from a pipe ends the game kept and
says so; Ctrl-C on a pseudo-terminal asks what «выход» asks, in both languages
and with or without a locale, and the game is kept whatever the answer.

Run by CTest with BRINDLECOVE_TTY naming the program and BRINDLECOVE_SOURCE
the source tree (for the game's texts and the shortest win).
"""

import fcntl
import os
import re
import select
import signal
import subprocess
import tempfile
import termios
import unittest

TTY = os.environ["BRINDLECOVE_TTY"]
SOURCE = os.environ["BRINDLECOVE_SOURCE"]
GIVE_UP_AFTER = 60  # seconds without a byte: the game has hung, not merely slowed


def texts(catalogue):
    """The game's texts by name, as a catalogue in game/ writes them."""
    with open(os.path.join(SOURCE, "game", catalogue), encoding="utf-8") as f:
        return dict(re.findall(r'inline constexpr std::string_view (\w+) = "((?:[^"\\]|\\.)*)";',
                               f.read()))


TEXTS = {"ru": texts("texts.hpp"), "en": texts("texts_en.hpp")}
TEXT = TEXTS["ru"]
CTRL_C = b"\x03"
EOT = b"\x04"
PROMPT = TEXT["ttyPrompt"].encode()
KEPT = TEXT["ttyKeptForLater"].replace("{}", "brindlecove-tty")


def shortest_win():
    """The presses of the shortest win, up to its "#! won" line."""
    presses = []
    with open(os.path.join(SOURCE, "tests/core/transcripts/shortest-win.txt"),
              encoding="utf-8") as f:
        for line in f:
            if line.startswith("#! won"):
                break
            if line.strip() and not line.startswith("#"):
                presses.append(line.strip())
    return presses


class Game:
    """brindlecove-tty on pipes, or on a pseudo-terminal, read as it writes."""

    def __init__(self, env, *options, terminal=False):
        if terminal:
            self.write_end, slave = os.openpty()
            self.read_end = self.write_end
            # The pseudo-terminal is the game's controlling terminal, so that Ctrl-C on it
            # is a SIGINT, as in a player's terminal.
            self.process = subprocess.Popen(
                [TTY, *options], stdin=slave, stdout=slave, stderr=slave, env=env,
                start_new_session=True,
                preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
            os.close(slave)
        else:
            self.process = subprocess.Popen([TTY, *options], stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, env=env)
            self.write_end = self.process.stdin.fileno()
            self.read_end = self.process.stdout.fileno()
        self.out = b""

    def wait_for(self, wanted, start=0):
        """Reads until `wanted` stands in the output after `start`."""
        while self.out.find(wanted, start) < 0:
            ready, _, _ = select.select([self.read_end], [], [], GIVE_UP_AFTER)
            if not ready:
                raise AssertionError(f"no {wanted!r} after {self.out[start:][-300:]!r}")
            try:
                chunk = os.read(self.read_end, 65536)
            except OSError:  # a pseudo-terminal's other end closed
                chunk = b""
            if not chunk:
                raise AssertionError(f"the game ended before {wanted!r}: {self.out[-300:]!r}")
            self.out += chunk

    def say(self, line, newline=b"\n", prompt=PROMPT):
        """Types a line and waits for the next prompt: by then the press is kept."""
        start = len(self.out)
        os.write(self.write_end, line.encode() + newline)
        self.wait_for(prompt, start + 1)

    def end_input(self):
        """The end of input, as a closed pipe gives it."""
        self.process.stdin.close()

    def finish(self):
        """Reads to the end and returns the exit status."""
        while True:
            try:
                chunk = os.read(self.read_end, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                break
            self.out += chunk
        return self.close()

    def close(self):
        """Waits for the game to end, closes this end, and returns its status."""
        status = self.process.wait()
        if self.process.stdout:
            self.process.stdout.close()
            self.process.stdin.close()
        else:
            os.close(self.write_end)
        return status

    def text(self, start=0):
        """What it wrote from byte `start` on."""
        return self.out[start:].decode("utf-8")


class KeptGameTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="brindlecove-kept-")
        self.env = {"PATH": "/usr/bin:/bin", "COLUMNS": "10000", "TERM": "xterm",
                    "HOME": self.folder.name, "XDG_STATE_HOME": self.folder.name + "/state",
                    "XDG_DATA_HOME": self.folder.name + "/data"}

    def tearDown(self):
        self.folder.cleanup()

    def play_half_and_stop(self, stop):
        """Half the shortest win and a status line; then `stop` ends the game.
        Returns the status line and the presses left."""
        win = shortest_win()
        half = len(win) // 2
        game = Game(self.env)
        game.wait_for(PROMPT)
        for press in win[:half]:
            game.say(press)
        start = len(game.out)
        game.say("статус")
        status = game.text(start).splitlines()[1]
        stop(game)
        return status, win[half:]

    def continue_and_win(self, status, rest):
        game = Game(self.env, "--continue")
        game.wait_for(PROMPT)
        self.assertIn(TEXT["ttyResumed"], game.text())
        start = len(game.out)
        game.say("статус")
        self.assertEqual(game.text(start).splitlines()[1], status)
        for press in rest:
            game.say(press)
        self.assertIn(TEXT["ttyGameWon"].split("{}")[0], game.text())
        game.end_input()
        self.assertEqual(game.finish(), 0)

    def test_a_game_killed_goes_on_with_continue_at_the_same_press(self):
        def kill(game):
            game.process.kill()
            self.assertEqual(game.close(), -signal.SIGKILL)
        self.continue_and_win(*self.play_half_and_stop(kill))

    def test_ctrl_c_from_a_pipe_ends_the_game_kept(self):
        def interrupt(game):
            game.process.send_signal(signal.SIGINT)
            self.assertEqual(game.finish(), 130)
            self.assertIn(KEPT, game.text())
        self.continue_and_win(*self.play_half_and_stop(interrupt))

    def test_ctrl_c_on_a_terminal_asks_like_exit_and_keeps_the_game_either_way(self):
        """Ctrl-C halfway through a line: «да» leaves as after «выход»; «нет» plays on
        with the half-typed line dropped; a second Ctrl-C leaves, as Ctrl-C does."""
        for locale in ({}, {"LANG": "C.UTF-8"}):
            for language, yes, no in (("ru", "да", "нет"), ("en", "yes", "no")):
                for answer, status in ((yes, 0), (no, 0), (CTRL_C, 130)):
                    with self.subTest(locale=locale, language=language, answer=answer):
                        env = self.fresh_env(locale)
                        self.assertEqual(self.interrupt_and_answer(env, language, answer),
                                         status)

    def interrupt_and_answer(self, env, language, answer):
        """One move and its status line; then a half-typed line, Ctrl-C and the answer.
        Returns the exit status, once the kept game is seen to hold the move."""
        text = TEXTS[language]
        prompt, yes_or_no = text["ttyPrompt"].encode(), text["ttyYesOrNo"].encode()
        game = Game(env, "--language", language, terminal=True)
        game.wait_for(prompt)
        game.say("на юг", b"\r", prompt)
        start = len(game.out)
        game.say("статус", b"\r", prompt)
        status_line = game.text(start).splitlines()[1]
        start = len(game.out)
        os.write(game.write_end, "на се".encode())
        game.wait_for("на се".encode(), start)  # in libedit's line before Ctrl-C comes
        os.write(game.write_end, CTRL_C)
        game.wait_for(text["ttyAskExit"].encode(), start)
        game.wait_for(yes_or_no, start)
        asked = len(game.out)
        os.write(game.write_end, answer if answer == CTRL_C else answer.encode() + b"\r")
        if answer in ("нет", "no"):
            game.wait_for(prompt, asked)
            self.assertIn(text["ttyNotAsked"], game.text(asked))
            played_on = len(game.out)
            game.say("статус", b"\r", prompt)  # «на сестатус», had the half line stayed
            self.assertEqual(game.text(played_on).splitlines()[1], status_line)
            os.write(game.write_end, EOT)
        exit_status = game.finish()
        after = game.text(asked)
        self.assertIn(text["ttyGoodbye"], after)
        self.assertIn(text["ttyKeptForLater"].replace("{}", "brindlecove-tty"), after)
        self.assertEqual(self.status_resumed(env, language), status_line)
        return exit_status

    def fresh_env(self, extra):
        """The environment with a state folder no other game has used."""
        folder = tempfile.mkdtemp(dir=self.folder.name)
        return dict(self.env, XDG_STATE_HOME=folder + "/state", **extra)

    def status_resumed(self, env=None, language="ru"):
        """The status line of the kept game, seen through --continue, which presses nothing."""
        prompt = TEXTS[language]["ttyPrompt"].encode()
        game = Game(env or self.env, "--continue", "--language", language)
        game.wait_for(prompt)
        start = len(game.out)
        game.say("статус", prompt=prompt)
        game.end_input()
        self.assertEqual(game.finish(), 0)
        return game.text(start).splitlines()[1]

    def test_a_plain_start_says_a_kept_game_is_there_and_keeps_it_until_a_press(self):
        first = Game(self.env)
        first.wait_for(PROMPT)
        self.assertNotIn("--continue", first.text())
        first.say("на юг")
        first.say("на запад")
        first.end_input()
        self.assertEqual(first.finish(), 0)
        there = TEXT["ttyKeptGameThere"].replace("{}", "brindlecove-tty")
        for typed, status in [("помощь", "Комната: кухня. Состояние: трезвый. Ходов: 2."),
                              ("на юг", "Комната: зал. Состояние: трезвый. Ходов: 1.")]:
            with self.subTest(typed=typed):
                game = Game(self.env)
                game.wait_for(PROMPT)
                self.assertIn(there, game.text())
                game.say(typed)
                game.end_input()
                self.assertEqual(game.finish(), 0)
                self.assertEqual(self.status_resumed(), status)


if __name__ == "__main__":
    unittest.main()
