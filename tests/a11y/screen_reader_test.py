#!/usr/bin/python3
"""The game as a screen reader meets it, through the real accessibility stack.

On a desktop of its own (X server, session bus, accessibility bus and
registry, see accessible_desktop.py) it starts the game with no screen reader
flag set, so the game has to join the accessibility bus by itself; then,
through the buttons' accessibility actions, it plays the shortest win and a
few more presses and checks that

- every press said exactly one thing: the paragraphs the replay driver reports
  for the same press, the whole opening after a restart, the word chosen, or
  that the choice is empty; a press the window ignores says nothing;
- in the won story Ctrl+Up and Ctrl+Down say the paragraph they reach, whole;
- a screen reader that starts listening once the game is won hears the newest
  paragraph, once, and after a restart the whole opening;
- the captions of the counter, room and state boxes are their labels;
- both dialogs are dialogs, the Help dialog's focused first button describes
  the help, and the help text reads line by line inside the dialog.
"""

import argparse
import json
import subprocess
import sys
import time

from accessible_desktop import AccessibleDesktop, Failures, wait_until
import game_texts

WAIT = 20  # seconds for anything to happen; a pass takes well under one


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--replay", required=True)
    parser.add_argument("--source", required=True, help="the source tree")
    parser.add_argument("--words", required=True,
                        help="the program that prints the game's words (a11y-game-words)")
    return parser.parse_args()


def replayed(replay, presses):
    """The replay driver's line for the start and for each press."""
    out = subprocess.run([replay], input="\n".join(presses) + "\n", capture_output=True,
                         text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def expected_announcement(press, line, texts):
    """What a screen reader must hear after `press`, whose replay line is `line`:
    what the game says the press tells (the core's own tests check those words)."""
    return line["announcement"] or None


def main():
    args = parse_args()
    texts, captions = game_texts.read_words(args.words)
    presses = game_texts.read_presses(f"{args.source}/tests/core/transcripts/shortest-win.txt")
    won = len(presses)  # a screen reader joins here, and after the restart
    # A restart straight after a restart, and choices in a fresh game.
    presses += ["cmdNew", "cmdN", "cmdA6", "cmd3", "Command1", "Command1", "cmd7"]
    start, *lines = replayed(args.replay, presses)

    failures = Failures()
    with AccessibleDesktop() as desktop:
        # Qt asks the registry for the listeners once, and only then subscribes to
        # news of later ones: a listener registered in between is never told to
        # the game. Ours are in place before the game starts, so its one question
        # finds them.
        heard, box_changes = listen(desktop, texts)
        game = desktop.start([args.game])
        try:
            play(desktop, presses, won, start, lines, texts, captions, heard, box_changes,
                 failures)
            # «выход» was pressed last: the game ends by itself, and cleanly.
            try:
                status = game.wait(WAIT)
                failures.check(status == 0, f"the game ended with status {status}")
            except subprocess.TimeoutExpired:
                failures.check(False, "«выход» did not end the game")
        finally:
            desktop.stop(game)
    if failures.messages:
        print(f"{len(failures.messages)} check(s) failed", file=sys.stderr)
        return 1
    print("all accessibility checks passed")
    return 0


def listen(desktop, texts):
    """Registers the listeners for what a screen reader hears and waits until the
    registry lists them; returns the announcements heard and the boxes' changes."""
    import pyatspi  # only now: it joins the buses of our own desktop

    heard = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(notification_text(event.source, pyatspi))

    box_changes = []  # (box, removed or inserted, text) of the one-line boxes

    def on_text_changed(event):
        if event.source.getRole() == pyatspi.ROLE_TEXT and event.source.name != texts["storyName"]:
            box_changes.append((event.source.name, event.type.minor, event.any_data))

    events = {"object:state-changed:showing": on_showing, "object:text-changed": on_text_changed}
    # The registry starts when first asked; asking now means the listeners go
    # to the registry that stays.
    wait_until(lambda: desktop.registered_events() is not None, WAIT, "the registry")
    for event, listener in events.items():
        pyatspi.Registry.registerEventListener(listener, event)

    def all_listed():
        listed = desktop.registered_events() or set()
        missing = [event for event in events if event not in listed]
        # Seen once with two runs at once under load: the registry started twice
        # over, and the one that answers had not heard of them. Tell it again.
        for event in missing:
            pyatspi.Registry.deregisterEventListener(events[event], event)
            pyatspi.Registry.registerEventListener(events[event], event)
        return not missing

    wait_until(all_listed, WAIT, "the registry to list our listeners")
    return heard, box_changes


def play(desktop, presses, won, start, lines, texts, captions, heard, box_changes, failures):
    import pyatspi
    from gi.repository import GLib

    context = GLib.MainContext.default()

    def pump_until(condition, what):
        def step():
            while context.iteration(False):
                pass
            return condition()
        return wait_until(step, WAIT, what, step=0.01)

    def find_app():
        desktop_root = pyatspi.Registry.getDesktop(0)
        for app in desktop_root:
            if app is not None and app.name == "brindlecove":
                return app
        return None

    try:
        app = pump_until(find_app, "the game on the accessibility bus "
                                   "(started with no screen reader running)")
    except TimeoutError as error:
        failures.check(False, str(error))
        return
    window = pump_until(lambda: app.childCount > 0 and app[0], "the main window")
    check_opening_once_in_front(start, heard, pump_until, failures)

    buttons = {}
    for name, caption in captions.items():
        found = pyatspi.findAllDescendants(
            window, lambda o, c=caption: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == c)
        buttons[name] = found[0] if found else None

    restart = won + 1
    for part in (slice(0, won), slice(won, restart), slice(restart, None)):
        if part.start == won:
            check_paragraph_steps(lines[won - 1], heard, pump_until, failures)
        if part.start in (won, restart):
            check_late_listener(desktop, lines[part.start - 1], heard, pump_until, failures)
        check_press_announcements(presses[part], lines[part], texts, buttons, heard, pump_until,
                                  failures, pyatspi)
    check_no_identical_resets(box_changes, failures)
    check_labels(window, texts, failures, pyatspi)
    check_dialogs(app, window, texts, pump_until, failures, pyatspi)
    press(pyatspi.findDescendant(
        window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == texts["exit"]))


def notification_text(notification, pyatspi):
    """What a screen reader reads of a notification: its labels that show, one
    a line (a blank ends each but the last, to part them on a braille display)."""
    lines = [child.name for child in notification
             if child is not None and child.getState().contains(pyatspi.STATE_SHOWING)]
    return "\n".join(line.removesuffix(" ") for line in lines) or notification.name


def offers_press(button):
    if button is None:
        return False
    action = button.queryAction()
    return any(action.getName(i) == "Press" for i in range(action.nActions))


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return


def check_opening_once_in_front(line, heard, pump_until, failures):
    """There being no window manager, the window comes to the front when it is given the
    keyboard; it says the opening then, whole."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Brindlecove",
                    "windowfocus", "--sync"], check=True, stdout=subprocess.DEVNULL)
    try:
        pump_until(lambda: heard, "the opening")
        failures.check(heard == ["\n".join(line["storyLog"].split("\r\n"))],
                       f"the window in front said {heard!r}")
    except TimeoutError as error:
        failures.check(False, str(error))


def check_paragraph_steps(line, heard, pump_until, failures):
    """The last press of the win leaves the focus in the story: two paragraphs back from
    its end and one forward, each step says the paragraph it reaches (`line` is the
    replay's line for that press)."""
    story = line["storyLog"].split("\r\n")
    for key, want in (("ctrl+Up", story[-1]), ("ctrl+Up", story[-2]), ("ctrl+Down", story[-1])):
        before = len(heard)
        subprocess.run(["xdotool", "key", key], check=True)
        try:
            pump_until(lambda: len(heard) > before, f"what {key} says")
            failures.check(heard[before:] == [want],
                           f"{key} said {heard[before:]!r}, want {want!r}")
        except TimeoutError as error:
            failures.check(False, str(error))
        del heard[before:]


# A screen reader of its own: it asks the registry for shown notifications, says so, and
# listens until it is stopped.
LATE_LISTENER = """
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
"""


def check_late_listener(desktop, line, heard, pump_until, failures):
    """A program that starts listening while the game runs hears where the story stands
    (`line` is the replay's line for the last press): the whole opening while the story is
    no more, else its newest paragraph; once, before whatever the next press says."""
    story = line["storyLog"].split("\r\n")
    if line["announcement"] == "\n".join(story):  # a restart: the story is the opening
        want = line["announcement"]
    else:
        want = story[-1]
    before = len(heard)
    listener = desktop.start([sys.executable, "-c", LATE_LISTENER], stdout=subprocess.PIPE,
                             text=True)
    try:
        failures.check(listener.stdout.readline().strip() == "listening",
                       "the late listener did not start")
        pump_until(lambda: len(heard) > before, "what a late listener hears")
        failures.check(heard[before:] == [want],
                       f"a late listener heard {heard[before:]!r}, want {want!r}")
    except TimeoutError as error:
        failures.check(False, str(error))
    finally:
        desktop.stop(listener)
        listener.stdout.close()
    # The press after it must find its own words at the end, the place said once.
    del heard[before:]


def check_press_announcements(presses, lines, texts, buttons, heard, pump_until, failures,
                              pyatspi):
    start = len(heard)
    expected = []
    for name, line in zip(presses, lines):
        want = expected_announcement(name, line, texts)
        button = buttons[name]
        if want is None:
            failures.check(not offers_press(button),
                           f"{name}: the window ignores it, yet it offers a press action")
            continue
        if not failures.check(offers_press(button), f"{name}: no press action to take"):
            return
        expected.append((name, want))
        before = len(heard)
        press(button)
        try:
            pump_until(lambda: len(heard) > before, f"the announcement of {name}")
        except TimeoutError as error:
            failures.check(False, f"{error}; the boxes show {box_texts(button, pyatspi)}")
            return
    # Anything said twice for one press shows up before the next press's words.
    said = heard[start:]
    for index, (name, want) in enumerate(expected):
        got = said[index] if index < len(said) else None
        failures.check(got == want, f"press {index + 1} ({name}): heard {got!r}, want {want!r}")
    failures.check(len(said) == len(expected),
                   f"{len(said)} announcements for {len(expected)} presses that say something")


def check_no_identical_resets(box_changes, failures):
    """A box that is set to the text it shows makes a screen reader hear it again."""
    failures.check(any(kind == "insert" for _, kind, _ in box_changes),
                   "no box ever reported a change of its text")
    for (box, kind, text), (next_box, next_kind, next_text) in zip(box_changes, box_changes[1:]):
        failures.check(not (box == next_box and kind == "delete" and next_kind == "insert"
                            and text == next_text),
                       f"the box {box!r} was set again to {text!r}")


def box_texts(button, pyatspi):
    window = button.parent
    return [(box.name, box.queryText().getText(0, -1)) for box in window
            if box.getRole() == pyatspi.ROLE_TEXT and box.childCount == 0]


def relation_targets(accessible, relation_type):
    targets = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == relation_type:
            targets += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return targets


def check_labels(window, texts, failures, pyatspi):
    for caption_name in ("movesCaption", "roomCaption", "stateCaption"):
        caption = texts[caption_name]
        labels = pyatspi.findAllDescendants(
            window, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name == caption)
        if not failures.check(len(labels) == 1, f"one label {caption!r}, found {len(labels)}"):
            continue
        boxes = relation_targets(labels[0], pyatspi.RELATION_LABEL_FOR)
        if not failures.check(len(boxes) == 1 and boxes[0].getRole() == pyatspi.ROLE_TEXT,
                              f"label {caption!r} labels no text box"):
            continue
        back = relation_targets(boxes[0], pyatspi.RELATION_LABELLED_BY)
        failures.check([b.name for b in back] == [caption],
                       f"the box under {caption!r} is not labelled by it")


def open_dialog(app, window, caption, title, pump_until, pyatspi):
    button = pyatspi.findDescendant(
        window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == caption)
    press(button)
    return pump_until(lambda: next((w for w in app if w is not None and w.name == title), None),
                      f"the window {title!r}")


def check_dialogs(app, window, texts, pump_until, failures, pyatspi):
    about = open_dialog(app, window, texts["author"], texts["aboutTitle"], pump_until, pyatspi)
    failures.check(about.getRole() == pyatspi.ROLE_DIALOG,
                   f"About is exposed as {about.getRoleName()!r}, not as a dialog")
    blurb = pyatspi.findAllDescendants(about, lambda o: o.name == texts["blurb"])
    failures.check(len(blurb) == 1, "the About blurb is not readable in the dialog")

    help_dialog = open_dialog(app, window, texts["help"], texts["helpTitle"], pump_until, pyatspi)
    failures.check(help_dialog.getRole() == pyatspi.ROLE_DIALOG,
                   f"Help is exposed as {help_dialog.getRoleName()!r}, not as a dialog")
    help_text = texts["helpText"].replace("\r\n", "\n")

    def focused_button():
        found = pyatspi.findAllDescendants(
            help_dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and o.getState().contains(pyatspi.STATE_FOCUSED))
        return found[0] if found else None

    try:
        first = pump_until(focused_button, "the focus in the Help dialog")
        # By ear a button is its name: the hidden one, where the focus rests, is no
        # second «OK», and Tab coming round to it does not read the help once more.
        names = [b.name for b in pyatspi.findAllDescendants(
            help_dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
        failures.check(len(set(names)) == len(names) == 2,
                       f"the Help dialog's buttons are called {names!r}")
        failures.check(first.name != texts["ok"] and not first.description,
                       f"the Help dialog's focused button is {first.name!r}, "
                       f"described as {first.description!r}")
    except TimeoutError as error:
        failures.check(False, str(error))

    boxes = pyatspi.findAllDescendants(
        help_dialog, lambda o: o.getRole() == pyatspi.ROLE_TEXT)
    if not failures.check(len(boxes) == 1, f"one text box in Help, found {len(boxes)}"):
        return
    box = boxes[0]
    ancestors = []
    parent = box.parent
    while parent is not None and parent != help_dialog:
        ancestors.append(parent.getRoleName())
        parent = parent.parent
    failures.check("frame" not in ancestors,
                   f"the help text lies inside a frame, a window of its own to Orca: {ancestors}")

    text = box.queryText()
    whole = text.getText(0, -1)
    failures.check(whole.strip() == help_text.strip(), f"the help text reads {whole!r}")
    # Line by line, as Orca's Down key reads it: each screen line without the
    # break or the blank where a long line wraps.
    lines, offset = [], 0
    while offset < text.characterCount:
        line, _, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        lines.append(line)
        offset = max(end, offset) + 1
    help_lines = help_text.rstrip("\n").split("\n")
    failures.check(len(lines) >= len(help_lines) and " ".join(lines) == " ".join(help_lines),
                   f"the help text does not read line by line: {lines!r}")


if __name__ == "__main__":
    started = time.monotonic()
    status = main()
    print(f"took {time.monotonic() - started:.1f} s")
    sys.exit(status)
