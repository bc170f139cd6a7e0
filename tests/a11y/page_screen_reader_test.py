#!/usr/bin/python3
"""The web page as a screen reader meets it, through the real accessibility stack.

On a desktop of its own (accessible_desktop.py) Chromium shows the page with its
accessibility tree forced on; selenium drives the keyboard and reloads, and a
screen reader's view comes from the accessibility bus. It checks that

- the live region says the opening once the page has loaded, what each press of
  the shortest win tells (the replay driver's announcement for the same press),
  the opening again after «выход» and a new game (the ended page reloaded
  between them says that it has ended, once), and after a reload, the notice
  that a damaged stored game was set aside, the newest paragraph in a tab shown
  again after another tab's press, and after a press the browser could not
  keep, that it was not kept;
- the Help text is named as the window names it and reads line by line as Down
  moves its caret, and the story reads back line by line as Up moves its caret;
- Ctrl+Up and Ctrl+Down in the story say the paragraph they reach, whole, starting
  from the paragraph on screen once the reader has scrolled away from the caret;
- Tab and Shift+Tab stay inside an open dialog, which gives the focus back to the
  button that opened it when it closes; About's whole text is its description, and
  Escape closes it with the focus elsewhere;
- a box that Tab comes to has none of its text selected;
- the notice's close button names the notice and gives the focus back to where it
  was before.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

from accessible_desktop import AccessibleDesktop, Failures, accessible_chromium, wait_until
import game_texts

WAIT = 30  # seconds for anything to happen; each step takes well under one


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the built page (brindlecove.html)")
    parser.add_argument("--replay", required=True)
    parser.add_argument("--source", required=True, help="the source tree")
    return parser.parse_args()


def replayed(replay, presses):
    """The replay driver's lines: the start, then one a press."""
    out = subprocess.run([replay], input="\n".join(presses) + "\n", capture_output=True,
                         text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def attributes(accessible):
    try:
        return dict(a.split(":", 1) for a in accessible.getAttributes())
    except Exception:  # a node gone before we asked
        return {}


class Ear:
    """What a screen reader learns from the bus: the live region's new lines, the
    focus and the caret's moves, in the order they came."""

    def __init__(self, desktop):
        import pyatspi  # only now: it joins the buses of our own desktop
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.added = []  # the lines the live region was given, each (count of regions, text)
        self.region_fills = 0  # how many times the live region was emptied and filled again
        self.focused = []  # the accessibles that took the focus
        self.carets = []  # (accessible, offset) of each caret move
        self.selections = []  # the accessibles whose text selection changed

        def on_children_added(event):
            if "live" in attributes(event.source) and event.any_data is not None:
                if event.detail1 == 0:
                    self.region_fills += 1
                self.added.append((self.region_fills, event.any_data.queryText().getText(0, -1)))

        def on_focus(event):
            if event.detail1 == 1:
                self.focused.append(event.source)

        def on_caret(event):
            self.carets.append((event.source, event.detail1))

        def on_selection(event):
            self.selections.append(event.source)

        events = {"object:children-changed:add": on_children_added,
                  "object:state-changed:focused": on_focus,
                  "object:text-caret-moved": on_caret,
                  "object:text-selection-changed": on_selection}
        wait_until(lambda: desktop.registered_events() is not None, WAIT, "the registry")
        for event, listener in events.items():
            pyatspi.Registry.registerEventListener(listener, event)

        def all_listed():
            listed = desktop.registered_events() or set()
            missing = [event for event in events if event not in listed]
            for event in missing:  # a registry started twice over: tell the one that answers
                pyatspi.Registry.deregisterEventListener(events[event], event)
                pyatspi.Registry.registerEventListener(events[event], event)
            return not missing

        wait_until(all_listed, WAIT, "the registry to list our listeners")

    def pump_until(self, condition, what):
        def step():
            while self.context.iteration(False):
                pass
            return condition()
        return wait_until(step, WAIT, what, step=0.01)

    def said_since(self, fills_before):
        """The lines of the live region's last filling after `fills_before`, one a line."""
        last = self.region_fills
        return "\n".join(text for fill, text in self.added if fill == last > fills_before)

    def wait_said(self, fills_before, region, what):
        """Waits until the live region has been filled anew and every line of it heard;
        returns what it said."""
        def done():
            if self.region_fills <= fills_before:
                return False
            heard = [text for fill, text in self.added if fill == self.region_fills]
            return len(heard) == region.childCount
        self.pump_until(done, what)
        return self.said_since(fills_before)


class Page:
    """Chromium on our desktop with the page open, its accessibility forced on."""

    def __init__(self, url, profile):
        self.driver = accessible_chromium(profile)
        self.url = url

    def open(self):
        self.driver.get(self.url)
        self.wait_ready()

    def wait_ready(self):
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, WAIT).until(lambda d: d.execute_script(
            "return document.documentElement.dataset.ready === 'true'"))

    def reload(self):
        self.driver.execute_script("document.documentElement.dataset.ready = 'reloading'")
        self.driver.refresh()
        self.wait_ready()

    def key(self, key, shift=False, ctrl=False):
        """One key pressed and released on whatever has the focus, Shift or Ctrl held if
        asked."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        held = [k for k, on in ((Keys.SHIFT, shift), (Keys.CONTROL, ctrl)) if on]
        chain = ActionChains(self.driver)
        for k in held:
            chain.key_down(k)
        chain.send_keys(getattr(Keys, key))
        for k in reversed(held):
            chain.key_up(k)
        chain.perform()

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def close(self):
        self.driver.quit()


def main():
    args = parse_args()
    presses = game_texts.read_presses(f"{args.source}/tests/core/transcripts/shortest-win.txt")
    failures = Failures()
    with AccessibleDesktop(screen="1280x1024x24") as desktop:
        # Chromium joins the accessibility bus only when told that a screen reader runs.
        os.environ["ACCESSIBILITY_ENABLED"] = "1"
        ear = Ear(desktop)
        profile = tempfile.mkdtemp(prefix="brindlecove-page-a11y-",
                                   dir=os.environ["XDG_RUNTIME_DIR"])
        page = Page(f"file://{os.path.abspath(args.page)}", profile)
        try:
            Checks(ear, page, args.replay, presses, failures).run()
        finally:
            page.close()
    if failures.messages:
        print(f"{len(failures.messages)} check(s) failed", file=sys.stderr)
        return 1
    print("all accessibility checks of the page passed")
    return 0


class Checks:
    def __init__(self, ear, page, replay, presses, failures):
        self.ear, self.page, self.replay, self.presses = ear, page, replay, presses
        self.lines = replayed(replay, presses)
        self.failures = failures
        self.pyatspi = ear.pyatspi

    def run(self):
        fills = self.ear.region_fills
        self.page.open()
        self.texts = self.page.script("return Module.page().texts")
        self.captions = self.page.script("return Module.page().captions")
        self.buttons = {b["name"]: b["caption"]
                        for b in self.page.script("return Module.page().buttons")}
        self.document = self.ear.pump_until(self.find_document, "the page on the accessibility bus")
        self.region = self.ear.pump_until(self.find_region, "the page's live region")
        opening = self.opening()
        self.check_said(fills, opening, "at load")

        self.check_presses()
        self.check_paragraph_steps()
        self.check_story_reads_back()
        self.check_boxes_unselected()
        self.check_dialog("help", self.texts["helpTitle"])
        self.check_help_text()
        self.check_dialog("about", self.texts["aboutTitle"])
        self.check_escape_from_outside()
        self.check_new_game(opening)
        self.check_reloads(opening)
        self.check_other_tab()
        self.check_cannot_keep()
        self.check_notice_gives_focus_back()

    # --- Finding things on the bus ---

    def find_document(self):
        pyatspi = self.pyatspi
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            found = pyatspi.findDescendant(
                app, lambda o: o.getRole() == pyatspi.ROLE_DOCUMENT_WEB
                and o.name == self.page.driver.title)
            if found is not None:
                return found
        return None

    def find_region(self):
        return self.pyatspi.findDescendant(
            self.document, lambda o: attributes(o).get("live") == "polite")

    def find(self, role, name, root=None):
        return self.pyatspi.findDescendant(
            root or self.document, lambda o: o.getRole() == role and o.name == name)

    def button(self, caption, root=None):
        return self.find(self.pyatspi.ROLE_PUSH_BUTTON, caption, root)

    def press(self, accessible):
        """Presses through the accessibility action, as a screen reader's user would."""
        action = accessible.queryAction()
        action.doAction(0)

    def opening(self):
        return "\n".join(self.lines[0]["storyLog"].split("\r\n"))

    def check_said(self, fills_before, want, what):
        try:
            heard = self.ear.wait_said(fills_before, self.region, f"the live region {what}")
        except TimeoutError as error:
            self.failures.check(False, f"{what}: {error}")
            return
        self.failures.check(heard == want, f"{what}: heard {heard!r}, want {want!r}")
        # Said once: one filling of the region so far (a second one may still come, but
        # then the next check hears it).
        self.failures.check(self.ear.region_fills == fills_before + 1,
                            f"{what}: the live region was filled "
                            f"{self.ear.region_fills - fills_before} times")

    def focused_after(self, count_before, what):
        """The newest accessible to take the focus after `count_before` focus events."""
        return self.ear.pump_until(lambda: len(self.ear.focused) > count_before
                                   and self.ear.focused[-1], what)

    # --- The checks ---

    def check_presses(self):
        """The shortest win: each press that tells something says it once, and only it."""
        for number, (name, line) in enumerate(zip(self.presses, self.lines[1:]), 1):
            if not line["announcement"]:
                continue  # the window says nothing for it either
            fills = self.ear.region_fills
            self.press(self.button(self.buttons[name]))
            self.check_said(fills, line["announcement"], f"press {number} ({name})")

    def check_paragraph_steps(self):
        """After the win, Ctrl+Up from the story's end says the newest paragraph, then each
        one before it; Ctrl+Down says the next again. Scrolled to the top by the reader, the
        caret left at the end, Ctrl+Down says the paragraph after the first on screen."""
        story = self.lines[0]["storyLog"].split("\r\n")
        for line in self.lines[1:]:
            story = line["storyLog"].split("\r\n") if "storyLog" in line else story + line["appended"]
        told = [p for p in story if p.strip()]
        self.page.script("document.getElementById('txtQuest').focus()")  # the caret at the end
        self.ear.pump_until(lambda: self.story().getState().contains(self.pyatspi.STATE_FOCUSED),
                            "the focus in the story")
        at = len(told)
        for back in (True, True, True, False):
            at += -1 if back else 1
            fills = self.ear.region_fills
            self.page.key("UP" if back else "DOWN", ctrl=True)
            self.check_said(fills, told[at], f"Ctrl+{'Up' if back else 'Down'} to paragraph {at}")
        # In a box too low for the whole story: the caret at the end, then the view scrolled
        # to the top, as a wheel does.
        self.page.script("const s = document.getElementById('txtQuest');"
                         "s.style.height = '3em';"
                         "document.getSelection().collapse(s.lastChild, s.lastChild.childNodes.length)")
        # once the browser has brought the caret into view, at the next frame
        self.page.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
        self.page.script("document.getElementById('txtQuest').scrollTop = 0")
        fills = self.ear.region_fills
        self.page.key("DOWN", ctrl=True)
        self.check_said(fills, told[1], "Ctrl+Down scrolled to the top")
        self.page.script("document.getElementById('txtQuest').style.height = ''")

    def story(self):
        return self.find(self.pyatspi.ROLE_ENTRY, self.captions["txtQuest"])

    def check_story_reads_back(self):
        """After a press that tells more, Up from the story's end reads each line before
        it, none skipped, none twice; PageUp goes further back."""
        fills = self.ear.region_fills
        self.press(self.button(self.buttons["cmdS"]))
        self.ear.wait_said(fills, self.region, "the press before the story is read back")
        story = self.story()
        paragraphs = [p for p in story]  # the blocks' paragraphs, in order
        while paragraphs and paragraphs[0].getRole() != self.pyatspi.ROLE_PARAGRAPH:
            paragraphs = [child for block in paragraphs for child in block]
        texts = [p.queryText().getText(0, -1) for p in paragraphs]
        lines = replayed(self.replay, self.presses + ["cmdS"])
        want = lines[0]["storyLog"].split("\r\n")
        for line in lines[1:]:
            want = line["storyLog"].split("\r\n") if "storyLog" in line else want + line["appended"]
        self.failures.check(texts == want, "the story's paragraphs differ from the core's")
        # The press gives the story the focus and puts its caret at the end.
        try:
            self.ear.pump_until(lambda: story.getState().contains(self.pyatspi.STATE_FOCUSED)
                                and self.ear.carets[-1] == (paragraphs[-1], len(texts[-1])),
                                "the focus in the story, its caret at the end")
        except TimeoutError as error:
            self.failures.check(False, f"after a press: {error}")
            return
        position = self.caret_line(paragraphs, texts, None)
        read = 0
        for _ in range(8):
            before = len(self.ear.carets)
            self.page.key("UP")
            try:
                self.ear.pump_until(lambda: len(self.ear.carets) > before, "the caret moving up")
            except TimeoutError as error:
                self.failures.check(False, f"the story: {error}")
                return
            now = self.caret_line(paragraphs, texts, self.ear.carets[-1])
            if now is None:
                self.failures.check(False, "the caret left the story's paragraphs")
                return
            self.failures.check(self.line_before(paragraphs, texts, position) == now,
                                f"Up went from line {position} to {now}, not to the one before")
            position = now
            read += 1
        self.failures.check(read == 8, f"only {read} lines read back")
        # PageUp takes the caret back too, by a page or to the start
        before = len(self.ear.carets)
        self.page.key("PAGE_UP")
        try:
            self.ear.pump_until(lambda: len(self.ear.carets) > before, "the caret moving a page up")
        except TimeoutError as error:
            self.failures.check(False, f"the story: {error}")
            return
        now = self.caret_line(paragraphs, texts, self.ear.carets[-1])
        self.failures.check(now is not None and now < position,
                            f"PageUp went from line {position} to {now}")

    def caret_line(self, paragraphs, texts, caret):
        """(paragraph index, line start) of the caret; at the start, the story's end."""
        pyatspi = self.pyatspi
        if caret is None:
            last = len(paragraphs) - 1
            _, start, _ = paragraphs[last].queryText().getTextAtOffset(
                max(len(texts[last]) - 1, 0), pyatspi.TEXT_BOUNDARY_LINE_START)
            return last, start
        source, offset = caret
        for index, paragraph in enumerate(paragraphs):
            if paragraph == source:
                _, start, _ = paragraph.queryText().getTextAtOffset(
                    offset, pyatspi.TEXT_BOUNDARY_LINE_START)
                return index, start
        return None

    def line_before(self, paragraphs, texts, position):
        pyatspi = self.pyatspi
        index, start = position
        if start == 0:
            index -= 1
            offset = max(len(texts[index]) - 1, 0)
        else:
            offset = start - 1
        _, before, _ = paragraphs[index].queryText().getTextAtOffset(
            offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        return index, before

    def check_boxes_unselected(self):
        """Tab from the story to the first box, which shows a word: the box has the focus
        and nothing selected."""
        fills = self.ear.region_fills
        self.press(self.button(self.buttons["cmd5"]))
        self.ear.wait_said(fills, self.region, "the word chosen")
        self.page.script("document.getElementById('txtQuest').focus()")
        self.ear.pump_until(lambda: self.story().getState().contains(self.pyatspi.STATE_FOCUSED),
                            "the focus in the story")
        focus_before = len(self.ear.focused)
        self.page.key("TAB")
        box = self.focused_after(focus_before, "the focus on a box")
        if not self.failures.check(box.getRole() == self.pyatspi.ROLE_ENTRY,
                                   f"Tab from the story went to a {box.getRoleName()}"):
            return
        # Chromium tells the bus of a box's selection late, if at all, while a screen reader
        # still reads it out as selected: the page's own selection is asked as well.
        selected = self.page.script(
            "const box = document.activeElement; return box.selectionEnd - box.selectionStart")
        self.failures.check(box.queryText().getNSelections() == 0 and selected == 0,
                            f"the box {box.name!r} has its text selected")

    def dialog_named(self, title):
        return self.ear.pump_until(lambda: self.find(self.pyatspi.ROLE_DIALOG, title),
                                   f"the dialog {title!r}")

    def check_dialog(self, kind, title):
        """Opened by its button, a dialog keeps the focus whichever way Tab goes, and gives
        it back to that button as it closes."""
        opener = self.button(self.captions["cmdHelp" if kind == "help" else "cmdAutor"])
        self.press(opener)
        dialog = self.dialog_named(title)
        self.help_dialog = dialog if kind == "help" else None
        self.ear.pump_until(lambda: self.focus_inside(dialog), f"the focus in {title!r}")
        for shift, direction in ((False, "Tab"), (True, "Shift+Tab")):
            for _ in range(5):
                focus_before = len(self.ear.focused)
                self.page.key("TAB", shift)
                try:
                    focused = self.focused_after(focus_before, f"{direction} in {title!r}")
                except TimeoutError as error:
                    self.failures.check(False, str(error))
                    return
                if not self.failures.check(self.is_inside(focused, dialog),
                                           f"{direction} left {title!r} for "
                                           f"{focused.getRoleName()} {focused.name!r}"):
                    return
        if kind == "help":
            return  # closed after its text is read
        want = " ".join(" ".join(self.texts[name] for name in (
            "banner", "authorLine", "webAddress", "mailAddress", "blurb")).split())
        described = " ".join(dialog.description.split())
        self.failures.check(described == want, f"About is described as {described!r}")
        self.close_dialog(dialog, opener, title)

    def check_escape_from_outside(self):
        """Escape closes About while the focus is outside it (a screen reader's browse mode
        puts it there): About goes from the bus."""
        self.press(self.button(self.captions["cmdAutor"]))
        self.dialog_named(self.texts["aboutTitle"])
        self.page.script("document.getElementById('txtQuest').focus()")
        self.ear.pump_until(lambda: self.story().getState().contains(self.pyatspi.STATE_FOCUSED),
                            "the focus in the story")
        self.page.key("ESCAPE")
        try:
            self.ear.pump_until(lambda: self.find(self.pyatspi.ROLE_DIALOG,
                                                  self.texts["aboutTitle"]) is None,
                                "About closed by Escape")
        except TimeoutError as error:
            self.failures.check(False, str(error))

    def close_dialog(self, dialog, opener, title):
        ok = self.button(self.texts["ok"], dialog)
        focus_before = len(self.ear.focused)
        self.press(ok)
        self.page.script("return 0")  # the press is handled once the page answers again
        try:
            focused = self.focused_after(focus_before, f"the focus after {title!r} closed")
        except TimeoutError:
            # A press by the accessibility action need not move the focus first: the focus
            # may have gone straight back to the opener.
            focused = self.ear.focused[-1] if self.ear.focused else None
        self.failures.check(focused == opener, f"closing {title!r} left the focus on "
                            f"{focused.getRoleName() if focused else None} "
                            f"{focused.name if focused else None!r}, not on {opener.name!r}")

    def focus_inside(self, dialog):
        return bool(self.ear.focused) and self.is_inside(self.ear.focused[-1], dialog)

    def is_inside(self, accessible, ancestor):
        node = accessible
        while node is not None:
            if node == ancestor:
                return True
            node = node.parent
        return False

    def check_help_text(self):
        """The help text, named «Помощь», reads line by line as Down moves its caret, from
        its first line to its last, and the caret stops at either end."""
        dialog = self.help_dialog
        pyatspi = self.pyatspi
        name = self.texts["helpHeading"]
        text_box = self.find(pyatspi.ROLE_ENTRY, name, dialog)
        if not self.failures.check(text_box is not None, f"no text named {name!r} in Help"):
            return
        self.page.script("document.querySelector('#frmHelp [data-name=Text1]').focus()")
        self.ear.pump_until(lambda: text_box.getState().contains(pyatspi.STATE_FOCUSED),
                            "the focus on the help text")
        text = text_box.queryText()
        whole = text.getText(0, -1)
        want = self.texts["helpText"].replace("\r\n", "\n")
        self.failures.check(whole == want, f"the help text reads {whole!r}")
        line, start, end = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
        self.failures.check(start == 0, f"the help text's caret starts at {text.caretOffset}")
        read = [line]
        while end < len(whole) and len(read) < 100:
            before = len(self.ear.carets)
            self.page.key("DOWN")
            try:
                self.ear.pump_until(lambda: len(self.ear.carets) > before, "the caret moving down")
            except TimeoutError as error:
                self.failures.check(False, f"the help text after {len(read)} lines: {error}")
                return
            source, offset = self.ear.carets[-1]
            if not self.failures.check(source == text_box, "the caret left the help text"):
                return
            line, now, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            if not self.failures.check(now == start + len(read[-1]),
                                       f"Down skipped from offset {start} to {now}"):
                return
            read.append(line)
            start = now
        self.failures.check("".join(read) == whole and len(read) >= len(want.split("\n")) - 1,
                            f"the help text read as {read!r}")
        # Past either end the caret stops in the text, as in a text box, and does not run on
        # into the page around it.
        where = ("const s = document.getSelection(), help = document.querySelector("
                 "'#frmHelp [data-name=Text1]'); return [help.contains(s.focusNode), "
                 "s.focusOffset, s.focusNode.length]")
        self.page.key("DOWN")
        inside, offset, length = self.page.script(where)
        self.failures.check(inside and offset == length, "Down past the end left the help text")
        self.page.key("HOME", ctrl=True)
        self.page.key("UP")
        inside, offset, _ = self.page.script(where)
        self.failures.check(inside and offset == 0, "Up past the start left the help text")
        self.close_dialog(dialog, self.button(self.captions["cmdHelp"]), self.texts["helpTitle"])

    def check_new_game(self, opening):
        """«выход», then «новая игра»: the page says the game has ended, then the opening.
        Reloaded between them, the ended page says so once more, once."""
        fills = self.ear.region_fills
        self.press(self.button(self.captions["cmdEnd"]))
        self.check_said(fills, self.texts["ended"], "after «выход»")
        fills = self.ear.region_fills
        self.page.reload()
        self.document = self.ear.pump_until(self.find_document, "the ended page after a reload")
        self.region = self.ear.pump_until(self.find_region, "the live region after a reload")
        self.check_said(fills, self.texts["ended"], "after a reload of the ended page")
        new_game = self.ear.pump_until(lambda: self.button(self.texts["newGame"]),
                                       "the button for a new game")
        fills = self.ear.region_fills
        self.press(new_game)
        self.check_said(fills, opening, "after a new game")

    def check_reloads(self, opening):
        """A reload of a fresh game says its opening; a reload of a damaged stored game says
        that the game was set aside, then the opening."""
        for stored, want in ((None, opening),
                             ("{not a game", self.texts["setAside"] + "\n" + opening)):
            if stored is not None:
                self.page.script("localStorage.setItem('brindlecove.game', arguments[0])", stored)
            fills = self.ear.region_fills
            self.page.reload()
            self.document = self.ear.pump_until(self.find_document, "the page after a reload")
            self.region = self.ear.pump_until(self.find_region, "the live region after a reload")
            self.check_said(fills, want, f"after a reload of {stored or 'a fresh game'!r}")

    def check_other_tab(self):
        """A press made in another tab of the page is taken in here while this tab is out of
        sight; shown again, this tab says the newest paragraph, once."""
        driver = self.page.driver
        first = driver.current_window_handle
        press = replayed(self.replay, ["cmdS"])[-1]
        driver.switch_to.new_window("tab")
        driver.get(self.page.url)
        self.page.wait_ready()
        driver.execute_script("document.getElementById('cmdS').click()")
        # the other tab's own live region first
        self.ear.pump_until(lambda: self.ear.added and
                            self.ear.added[-1][1] == press["announcement"],
                            "the other tab's press said")
        fills = self.ear.region_fills
        driver.close()
        driver.switch_to.window(first)
        self.check_said(fills, press["appended"][-1], "shown again after another tab's press")

    def check_cannot_keep(self):
        """A press the browser cannot keep says what it told; then, once the page has tried to
        write it after its frame, the notice the page shows about it."""
        self.page.script("Storage.prototype.setItem = () => { "
                         "throw new DOMException('full', 'QuotaExceededError'); }")
        fills = self.ear.region_fills
        self.press(self.button(self.buttons["cmd5"]))
        said = replayed(self.replay, ["cmd5"])[-1]["announcement"]
        wait_until(lambda: self.page.script("return !document.getElementById('notice').hidden"),
                   WAIT, "the notice that the press could not be kept")
        want = [said, self.page.script("return document.getElementById('noticeText').textContent")]

        def heard():
            return [text for fill, text in self.ear.added if fill > fills]
        try:
            self.ear.pump_until(lambda: len(heard()) >= len(want), "the press and the notice")
        except TimeoutError as error:
            self.failures.check(False, f"after a press that could not be kept: {error}")
            return
        self.failures.check(heard() == want, f"after a press that could not be kept: heard "
                                             f"{heard()!r}, want {want!r}")

    def check_notice_gives_focus_back(self):
        """The notice's close button is named for the notice and described by its text;
        closed from the keyboard, it gives the focus back to the button that had it."""
        close = self.button(self.texts["closeNotice"])
        if not self.failures.check(close is not None, "no button names the notice"):
            return
        notice = self.page.script("return document.getElementById('noticeText').textContent")
        self.failures.check(close.description == notice,
                            f"the notice's button is described as {close.description!r}")
        before = self.button(self.buttons["cmdS"])
        self.page.script("document.getElementById('cmdS').focus();"
                         "document.getElementById('noticeClose').focus()")
        self.ear.pump_until(lambda: close.getState().contains(self.pyatspi.STATE_FOCUSED),
                            "the focus on the notice's button")
        focus_before = len(self.ear.focused)
        self.page.key("SPACE")
        try:
            focused = self.focused_after(focus_before, "the focus after the notice closed")
        except TimeoutError as error:
            self.failures.check(False, str(error))
            return
        self.failures.check(focused == before, f"closing the notice left the focus on "
                            f"{focused.getRoleName()} {focused.name!r}")


if __name__ == "__main__":
    started = time.monotonic()
    status = main()
    print(f"took {time.monotonic() - started:.1f} s")
    sys.exit(status)
