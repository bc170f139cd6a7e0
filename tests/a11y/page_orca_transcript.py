#!/usr/bin/python3
"""What Orca says while the shortest win is played on the web page by keyboard alone.

The page's counterpart of orca_transcript.py, with the same speech-dispatcher
set-up: on a desktop of its own Orca runs, Chromium opens the page (selenium
only starts it; every key is an X key press through xdotool, so that Orca sees
it), the presses of the shortest win are made with Tab and Space, the story is
stepped through by paragraph (Ctrl+Up four times, Ctrl+Down twice), About is
opened and closed with Escape, Help is opened and read line by line, the story
is read back with Up in focus mode and then in browse mode, and last «выход» is
pressed and the ended page reloaded; every line Orca spoke is printed; then, on
stderr, a count of the lines before the story is read back and of those that
name a mode. Lines starting with "#" are the script's own notes. About five
minutes.

    tests/a11y/page_orca_transcript.py --page build-web/brindlecove.html --source .
"""

import argparse
import os
import subprocess
import sys
import tempfile

from accessible_desktop import AccessibleDesktop, accessible_chromium, wait_until
import game_texts
from orca_transcript import MOST, Keyboard, Transcript, write_speech_config


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the built page (brindlecove.html)")
    parser.add_argument("--source", required=True, help="the source tree")
    return parser.parse_args()


def start_chromium(url, profile):
    driver = accessible_chromium(profile)
    driver.get(url)
    wait_until(lambda: driver.execute_script(
        "return document.documentElement.dataset.ready === 'true'"), MOST, "the page")
    return driver


def main():
    args = parse_args()
    presses = game_texts.read_presses(f"{args.source}/tests/core/transcripts/shortest-win.txt")
    with AccessibleDesktop() as desktop:
        directory = os.environ["XDG_RUNTIME_DIR"]
        os.environ["ACCESSIBILITY_ENABLED"] = "1"
        transcript = Transcript(os.path.join(directory, "spoken.txt"))
        speech = os.path.join(directory, "speech")
        write_speech_config(speech, transcript.path)
        socket = os.path.join(directory, "speechd.sock")
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        desktop.start(["speech-dispatcher", "-s", "-t", "0", "-C", speech, "-S", socket,
                       "-c", "unix_socket"], stdout=subprocess.DEVNULL)  # its greeting
        wait_until(lambda: os.path.exists(socket), MOST, "speech-dispatcher")
        transcript.note("Orca starts")
        desktop.start(["orca"], env={"GSETTINGS_BACKEND": "memory", "LANG": "C.UTF-8"})
        wait_until(lambda: "Screen reader on" in transcript.text(), MOST, "Orca")
        transcript.settle()

        transcript.note("the page opens")
        profile = tempfile.mkdtemp(prefix="brindlecove-orca-", dir=directory)
        driver = start_chromium(f"file://{os.path.abspath(args.page)}", profile)
        try:
            page = driver.execute_script("return Module.page()")
            captions = {b["name"]: b["caption"] for b in page["buttons"]}
            import pyatspi
            document = wait_until(lambda: find_document(pyatspi, driver.title), MOST,
                                  "the page on the accessibility bus")
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "Brindlecove", "windowfocus", "--sync"], check=True,
                           stdout=subprocess.DEVNULL)
            transcript.settle(quiet=2)
            keys = Keyboard(transcript, pyatspi)
            for name in presses:
                button = keys.button(document, captions[name])
                if not button.getState().contains(pyatspi.STATE_ENABLED):
                    transcript.note(f"«{captions[name]}» is disabled: Tab cannot reach it")
                    continue
                keys.press(button, captions[name])
            story = wait_until(lambda: find_focusable(pyatspi, document, "txtQuest", page),
                               MOST, "the story")
            focus_on(keys, pyatspi, story)
            for key in ["Up"] * 4 + ["Down"] * 2:
                transcript.note(f"Ctrl+{key}")
                keys.key(f"ctrl+{key}")
            keys.press(keys.button(document, page["captions"]["cmdAutor"]),
                       page["captions"]["cmdAutor"])
            transcript.settle(quiet=2)
            transcript.note("Escape")
            keys.key("Escape")
            keys.press(keys.button(document, page["captions"]["cmdHelp"]),
                       page["captions"]["cmdHelp"])
            transcript.settle(quiet=2)
            transcript.note("the focus is on the help text: Down line by line")
            for _ in range(13):
                keys.key("Down")
            # The story read back: Up in focus mode, then in browse mode, which Orca+A
            # (Insert+A) turns on: the one mode line here is asked for.
            played = len(transcript.text())
            transcript.note("Escape, Tab to the story, Up three times (focus mode)")
            keys.key("Escape")
            focus_on(keys, pyatspi, story)
            for _ in range(3):
                keys.key("Up")
            transcript.note("Orca+A, then Up three times (browse mode)")
            keys.key("Insert+a")
            for _ in range(3):
                keys.key("Up")
            transcript.note("Orca+A (focus mode again), «выход», then F5 on the ended page")
            keys.key("Insert+a")
            keys.press(keys.button(document, page["captions"]["cmdEnd"]),
                       page["captions"]["cmdEnd"])
            transcript.note("F5")
            keys.key("F5")
            transcript.settle(quiet=3)
            spoken = transcript.text()
        finally:
            driver.quit()
    print(spoken, end="")
    lines = [line for line in spoken[:played].splitlines() if not line.startswith("#")]
    modes = [line for line in lines if "Focus mode" in line or "Browse mode" in line]
    print(f"{len(lines)} lines spoken before the story is read back, {len(modes)} of them "
          f"naming a mode", file=sys.stderr)
    return 0


def focus_on(keys, pyatspi, accessible):
    for _ in range(60):
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            return
        keys.key("Tab")
    raise RuntimeError("Tab never reached the story")


def find_focusable(pyatspi, document, name, page):
    return pyatspi.findDescendant(
        document, lambda o: o.getRole() == pyatspi.ROLE_ENTRY
        and o.name == page["captions"][name])


def find_document(pyatspi, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        found = pyatspi.findDescendant(
            app, lambda o: o.getRole() == pyatspi.ROLE_DOCUMENT_WEB and o.name == title)
        if found is not None:
            return found
    return None


if __name__ == "__main__":
    sys.exit(main())
