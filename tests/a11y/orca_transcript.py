#!/usr/bin/python3
"""What Orca says while the shortest win is played by keyboard alone.

On a desktop of its own (accessible_desktop.py) it runs speech-dispatcher with
an output module that writes each utterance to a file instead of a sound card,
runs Orca, starts the game (before Orca, or after it with --orca-after), plays
the presses of the shortest win with Tab and Space through xdotool, steps back
through the won story by paragraphs with Ctrl+Up and forward again with
Ctrl+Down, presses the restart that ends the win's transcript, opens About and
closes it, opens Help and reads its text line by line, and
prints every line Orca spoke. Lines
starting with "#" are the script's own notes of the key it pressed.

The accessibility bus is read only to learn where the focus is, so as to
know how many Tabs lead to the next button; every press is a key press.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

from accessible_desktop import AccessibleDesktop, wait_until
import game_texts

SETTLE = 0.4  # Orca is done once nothing new was said for this long
MOST = 15  # seconds to wait for anything


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--source", required=True, help="the source tree")
    parser.add_argument("--words", required=True,
                        help="the program that prints the game's words (a11y-game-words)")
    parser.add_argument("--orca-after", action="store_true",
                        help="start Orca once the game is running")
    parser.add_argument("--braille", metavar="FILE",
                        help="also write each line Orca sent to braille to FILE")
    parser.add_argument("--orca-log", metavar="FILE", help="keep Orca's whole debug log as FILE")
    return parser.parse_args()


def write_speech_config(directory, transcript):
    """speech-dispatcher's configuration: one module, which appends to `transcript`."""
    os.makedirs(os.path.join(directory, "modules"))
    with open(os.path.join(directory, "speechd.conf"), "w") as f:
        f.write(f'LogLevel 2\nLogDir "{directory}"\n'
                'AddModule "transcript" "sd_generic" "transcript.conf"\n'
                'DefaultModule transcript\nDefaultLanguage "en"\n'
                # No sound card needed: libao falls back to its null output.
                'AudioOutputMethod "libao"\n')
    with open(os.path.join(directory, "modules", "transcript.conf"), "w") as f:
        # The generic module hands the text to the shell in single quotes.
        f.write(f'GenericExecuteSynth "printf %s\\\\\\\\n \\\'$DATA\\\' >> {transcript}"\n'
                # One utterance a line: split at no full stop (only at a backquote,
                # which the game never says) and at no length, which could cut a
                # letter or Orca's markup in two.
                'GenericMaxChunkLength 1000000\nGenericDelimiters "`"\n'
                'GenericLanguage "en" "english" "utf-8"\n'
                'GenericLanguage "ru" "russian" "utf-8"\n'
                'AddVoice "en" "male1" "en"\nAddVoice "ru" "male1" "ru"\n'
                'DefaultVoice "en"\n')


def write_braille(debug_log, path):
    """The lines Orca sent to braille, in order, from its debug log; a line
    break inside one shows as " / "."""
    with open(debug_log, encoding="utf-8", errors="replace") as log:
        # Each entry starts with a time stamp; a line break inside one is
        # followed by 18 blanks.
        sent = re.findall(r"BRAILLE LINE:  '(.*?)'\n[0-9:.]+ -\s+VISIBLE:", log.read(), re.DOTALL)
    with open(path, "w", encoding="utf-8") as out:
        for line in sent:
            out.write(line.replace("\n" + " " * 18, " / ") + "\n")


class Transcript:
    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def size(self):
        return os.path.getsize(self.path)

    def note(self, line):
        with open(self.path, "a") as f:
            f.write(f"# {line}\n")

    def settle(self, quiet=SETTLE):
        """Waits until Orca has said everything it is going to say."""
        deadline = time.monotonic() + MOST
        last, since = self.size(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.size()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return f.read()


def main():
    args = parse_args()
    texts, captions = game_texts.read_words(args.words)
    presses = game_texts.read_presses(f"{args.source}/tests/core/transcripts/shortest-win.txt")

    with AccessibleDesktop() as desktop:
        directory = os.environ["XDG_RUNTIME_DIR"]
        transcript = Transcript(os.path.join(directory, "spoken.txt"))
        speech = os.path.join(directory, "speech")
        write_speech_config(speech, transcript.path)
        socket = os.path.join(directory, "speechd.sock")
        # Orca's debug log is the one place that shows what it sends to braille.
        debug_log = os.path.join(directory, "orca-debug.txt")
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        desktop.start(["speech-dispatcher", "-s", "-t", "0", "-C", speech, "-S", socket,
                       "-c", "unix_socket"])
        wait_until(lambda: os.path.exists(socket), MOST, "speech-dispatcher")

        orca = []

        def start_orca():
            transcript.note("Orca starts")
            # No --replace: that would kill every Orca of this user, on any display.
            orca.append(desktop.start(["orca", "--debug-file", debug_log],
                                      env={"GSETTINGS_BACKEND": "memory", "LANG": "C.UTF-8"}))
            wait_until(lambda: "Screen reader on" in transcript.text(), MOST,
                       "Orca (it will not start while another Orca of this user runs)")
            transcript.settle()

        if not args.orca_after:
            start_orca()
        transcript.note("the game starts")
        desktop.start([args.game])

        import pyatspi  # only now: it joins the buses of our own desktop
        app = wait_until(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                       if a is not None and a.name == "brindlecove"), None),
                         MOST, "the game on the accessibility bus")
        window = wait_until(lambda: app.childCount > 0 and app[0], MOST, "the main window")
        # Started late, Orca finds the game's window in front, as a window manager leaves it.
        focus_main_window()
        if args.orca_after:
            start_orca()
        transcript.settle()

        keys = Keyboard(transcript, pyatspi)
        # The transcript ends with a restart after the win: the won story is read first.
        restart = presses[-1:] if presses[-1] == "cmdNew" else []
        for name in presses[:len(presses) - len(restart)]:
            keys.press_named(window, name, captions)

        story = pyatspi.findDescendant(
            window, lambda o: o.getRole() == pyatspi.ROLE_TEXT and o.name == texts["storyName"])
        keys.tab_to(story, texts["storyName"])
        for key, times in (("ctrl+Up", 4), ("ctrl+Down", 2)):
            for _ in range(times):
                transcript.note(key)
                keys.key(key)

        for name in restart:
            keys.press_named(window, name, captions)

        keys.press(keys.button(window, texts["author"]), texts["author"])
        transcript.settle(quiet=2)  # a new window: Orca reads it in several goes
        transcript.note("Space on «OK»: About closes")
        keys.key("space")
        # There is no window manager to give the keyboard back to the main window.
        focus_main_window()
        transcript.settle(quiet=2)

        help_button = keys.button(window, texts["help"])
        keys.press(help_button, texts["help"])
        transcript.settle(quiet=2)  # a new window: Orca reads it in several goes
        transcript.note("Tab into the help text, then Down line by line")
        keys.key("Tab")
        for _ in range(13):
            keys.key("Down")
        spoken = transcript.text()
        if args.braille or args.orca_log:
            desktop.stop(orca[0])  # Orca writes the rest of its log as it ends
        if args.braille:
            write_braille(debug_log, args.braille)
        if args.orca_log:
            shutil.copyfile(debug_log, args.orca_log)
    print(spoken, end="")
    return 0


def focus_main_window():
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Brindlecove",
                    "windowfocus", "--sync"], check=True, stdout=subprocess.DEVNULL)


class Keyboard:
    def __init__(self, transcript, pyatspi):
        self.transcript = transcript
        self.pyatspi = pyatspi

    def button(self, window, caption):
        pyatspi = self.pyatspi
        return pyatspi.findDescendant(
            window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == caption)

    def key(self, key):
        subprocess.run(["xdotool", "key", key], check=True)
        self.transcript.settle()

    def tab_to(self, control, name):
        for _ in range(60):
            if control.getState().contains(self.pyatspi.STATE_FOCUSED):
                return
            self.key("Tab")
        raise RuntimeError(f"Tab never reached «{name}»")

    def press(self, button, caption):
        self.tab_to(button, caption)
        self.transcript.note(f"Space on «{caption}»")
        self.key("space")

    def press_named(self, window, name, captions):
        button = self.button(window, captions[name])
        if not button.getState().contains(self.pyatspi.STATE_ENABLED):
            self.transcript.note(f"«{captions[name]}» is disabled: Tab cannot reach it")
            return
        self.press(button, captions[name])


if __name__ == "__main__":
    sys.exit(main())
