"""The game kept in the browser's local storage: a reload brings back the same page, the end of the
game and a new one are kept like any press, a stored game that does not play back is set aside
with one line and never written over, storage that fails leaves the game playable with one true
line that can be dismissed and is tried again, two tabs (or two copies of the file) play one
game in turn, another version in another tab loses no game, and a game at the move limit comes
back."""
import json
import pathlib
import shutil
import subprocess
import tempfile
import unittest

import browser

KEY = "brindlecove.game"

SET_ASIDE = """const out = [];
for (let i = 0; i < localStorage.length; ++i)
    if (localStorage.key(i).startsWith("brindlecove.game.set-aside"))
        out.push(localStorage.getItem(localStorage.key(i)));
return out.sort();"""

# The page as another version of it: the same game under another version's name.
ANOTHER_VERSION = """
Object.defineProperty(window, "Module", {configurable: true, get() { return this.module_; },
    set(module) {
        this.module_ = module;
        const start = module.onRuntimeInitialized;
        module.onRuntimeInitialized = () => {
            const page = module.page;
            module.page = () => Object.assign(page(), {version: "0.9-other"});
            start();
        };
    }});
"""

# Storage that takes nothing while the page's window.storageFull says so.
FILLS_UP = """
const setItem = Storage.prototype.setItem;
Storage.prototype.setItem = function (key, value) {
    if (window.storageFull)
        throw new DOMException("full", "QuotaExceededError");
    return setItem.call(this, key, value);
};
"""

# Storage with no room for a set-aside copy.
NO_ROOM_ASIDE = """
const setItem = Storage.prototype.setItem;
Storage.prototype.setItem = function (key, value) {
    if (key.includes("set-aside"))
        throw new DOMException("full", "QuotaExceededError");
    return setItem.call(this, key, value);
};
"""


# Keeps the key and the length of every write to storage in window.written.
COUNTS_WRITES = """
const setItem = Storage.prototype.setItem;
window.written = [];
Storage.prototype.setItem = function (key, value) {
    window.written.push([key, value.length]);
    return setItem.call(this, key, value);
};
"""


def walk(count):
    """Out of the machine room and back, count presses."""
    return ["cmdS" if i % 2 == 0 else "cmdN" for i in range(count)]


def snapshot(page):
    seen = page.read()
    return {name: seen[name] for name in ["boxes", "enabled", "shown", "paragraphs", "count"]}


# Done once the next frame is drawn and the tasks queued behind it have run: by then the page
# has written the presses made before it, or failed to.
AFTER_A_FRAME = """const done = arguments[arguments.length - 1];
requestAnimationFrame(() => setTimeout(() => setTimeout(done)));"""


def settled(page):
    page.driver.execute_async_script(AFTER_A_FRAME)


def store(page, value):
    page.script("localStorage.setItem(arguments[0], arguments[1])", KEY, value)


def stored_presses(page):
    settled(page)
    return json.loads(page.script("return localStorage.getItem(arguments[0])", KEY))["presses"]


def notice(page):
    """The notice's text, or None while none is shown."""
    settled(page)
    return page.element("noticeText").text if page.element("notice").is_displayed() else None


class KeptTest(unittest.TestCase):
    def test_reload_in_the_middle_brings_back_the_same_page(self):
        with browser.Browser() as page:
            for transcript in browser.transcripts():
                with self.subTest(transcript=transcript.name):
                    page.script("localStorage.clear()")
                    page.reload()
                    presses = browser.presses_of(transcript)
                    half = len(presses) // 2
                    browser.play_and_compare(self, page, presses[:half])
                    before = snapshot(page)
                    page.reload()
                    self.assertEqual(snapshot(page), before)
                    for press in presses[half:]:
                        if page.read()["shown"][press]:
                            page.click(press)
                    lines = browser.replay(presses)
                    story = browser.Story(lines[0])
                    for line in lines[1:]:
                        story.follow(line)
                    self.assertEqual(browser.differences(page.read(), lines[-1], story, 0), [])

    def test_the_end_is_kept_and_a_new_game_starts_sober(self):
        drunk = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")[:7]
        start = browser.replay([])[0]
        with browser.Browser() as page:
            for press in drunk:
                page.click(press)
            self.assertNotEqual(page.read()["boxes"]["txtBuh"], start["stateLabel"])
            page.click("cmdEnd")
            self.assertTrue(page.element("ended").is_displayed())
            self.assertFalse(page.element("game").is_displayed())
            page.reload()
            self.assertTrue(page.element("ended").is_displayed(), "the end did not last")
            page.click("newGame")
            self.assertTrue(page.element("game").is_displayed())
            self.assertEqual(browser.differences(page.read(), start, browser.Story(start), 0), [])
            self.assertEqual(stored_presses(page), "")
            page.reload()
            self.assertEqual(browser.differences(page.read(), start, browser.Story(start), 0), [])

    def test_a_stored_game_that_does_not_play_back_is_set_aside(self):
        start = browser.replay([])[0]
        version = None
        cases = {
            "another version": lambda v: json.dumps({"version": v + ".old", "presses": "cmdS"}),
            "damaged": lambda v: '{"version": "' + v + '", "pres',
            "no button": lambda v: json.dumps({"version": v, "presses": "cmdS\ncmdQ"}),
            "a press the game would not take": lambda v: json.dumps(
                {"version": v, "presses": "cmdS\ncmdS\ncmdS"}),
            "no presses": lambda v: json.dumps({"version": v}),
            # A game of more presses than one part holds, whose earlier part is gone.
            "a part missing": lambda v: json.dumps({"version": v, "presses": "cmdS",
                                                    "earlier": 1}, separators=(",", ":")),
        }

        def aside(case, version):
            """What is copied aside: the record, with what is there of its parts."""
            record = cases[case](version)
            if case != "a part missing":
                return record
            return json.dumps({**json.loads(record), "parts": []}, separators=(",", ":"))
        with browser.Browser() as page:
            version = page.script("return Module.page().version")
            said = page.script("return Module.page().texts.setAside")
            for case, record in cases.items():
                with self.subTest(case=case):
                    store(page, record(version))
                    page.reload()
                    self.assertEqual(notice(page), said)
                    self.assertEqual(
                        browser.differences(page.read(), start, browser.Story(start), 0), [])
                    self.assertIn(aside(case, version), page.script(SET_ASIDE))
                    page.click("cmdS")  # and play goes on, kept anew
                    page.reload()
                    self.assertIsNone(notice(page))
                    self.assertEqual(page.read()["boxes"]["txtHod"], "1")
            # Every game set aside is still there, none written over by the next.
            self.assertEqual(page.script(SET_ASIDE), sorted(aside(c, version) for c in cases))
            page.reload()  # and a game set aside twice is kept once
            store(page, cases["damaged"](version))
            page.reload()
            self.assertEqual(len(page.script(SET_ASIDE)), len(cases))

    def test_games_set_aside_are_listed_each_to_download(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="brindlecove-aside-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        with browser.Browser() as page:
            page.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
                "behavior": "allow", "downloadPath": str(folder)})
            version = page.script("return Module.page().version")
            texts = page.script("return Module.page().texts")
            self.assertFalse(page.element("setAside").is_displayed())
            # This version's game that no longer plays, then another version's.
            store(page, json.dumps({"version": version, "presses": "cmdS\ncmdS\ncmdS"}))
            page.reload()
            other = json.dumps({"version": version + ".old", "presses": "cmdS"})
            store(page, other)
            page.reload()
            buttons = page.element("setAside").find_elements(browser.By.TAG_NAME, "button")
            self.assertEqual([b.text for b in buttons[:2]],
                             [texts["setAsideDownload"].replace("{}", n) for n in "12"])
            files = []
            for number, button in enumerate(buttons[:2], 1):
                path = folder / texts["setAsideFileName"].replace("{}", str(number))
                page.press(button)
                browser.WebDriverWait(page.driver, 30).until(
                    lambda d: path.is_file() and not any(folder.glob("*.crdownload")))
                files.append(path.read_text(encoding="utf-8"))
            # The first as a saved game that the replay driver plays, all three presses, the
            # second as it was stored.
            run = subprocess.run([browser.REPLAY], input=files[0], capture_output=True, text=True,
                                 check=True)
            self.assertEqual([json.loads(line) for line in run.stdout.splitlines()],
                             browser.replay(["cmdS"] * 3))
            self.assertEqual(files[1], other)
            page.press(buttons[2])  # thrown away: the notice goes, and stays gone
            self.assertFalse(page.element("setAside").is_displayed())
            self.assertEqual(page.script(SET_ASIDE), [])
            page.reload()
            self.assertFalse(page.element("setAside").is_displayed())

    def test_a_game_that_cannot_be_set_aside_stays_where_it_was(self):
        damaged = '{"version": "0.1", "presses": "cmdS"}'
        with browser.Browser(before_load=NO_ROOM_ASIDE) as page:
            said = page.script("return Module.page().texts.cannotSetAside")
            store(page, damaged)
            for _ in range(2):
                page.reload()
                self.assertEqual(notice(page), said)
                page.click("cmdS")
                page.click("cmdN")  # played, not kept
                self.assertEqual(page.read()["boxes"]["txtHod"], "2")
                self.assertEqual(page.script("return localStorage.getItem(arguments[0])", KEY),
                                 damaged)

    def test_a_failed_write_is_told_truly_dismissed_and_tried_again(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")[:9]
        with browser.Browser(before_load=FILLS_UP) as page:
            texts = page.script("return Module.page().texts")
            for press in presses[:3]:
                page.click(press)
            settled(page)  # the presses so far written
            page.script("window.storageFull = true")
            page.click(presses[3])
            self.assertEqual(notice(page), texts["keptEarlier"])  # an older game is kept
            page.click("noticeClose")
            self.assertIsNone(notice(page))
            page.click(presses[4])
            self.assertIsNone(notice(page), "dismissed, yet said again")
            self.assertEqual(stored_presses(page), "\n".join(presses[:3]))
            page.script("window.storageFull = false")
            page.click(presses[5])
            self.assertEqual(stored_presses(page), "\n".join(presses[:6]), "not tried again")
            settled(page)  # the presses so far written
            page.script("window.storageFull = true")
            for press in presses[6:]:
                page.click(press)
            self.assertEqual(notice(page), texts["keptEarlier"])
            page.reload()  # what the notice said: back where it was kept last
            line, story = browser.final_state(presses[:6])
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])

    def test_storage_that_fails_leaves_the_game_playable(self):
        failures = {
            "unavailable": "Object.defineProperty(window, 'localStorage', "
                           "{get() { throw new DOMException('off', 'SecurityError'); }});",
            "full": "Storage.prototype.setItem = function () { "
                    "throw new DOMException('full', 'QuotaExceededError'); };",
        }
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        for case, failure in failures.items():
            with self.subTest(case=case), browser.Browser(before_load=failure) as page:
                said = page.script("return Module.page().texts.cannotKeep")
                browser.play_and_compare(self, page, presses)
                self.assertEqual(notice(page), said)  # once, not once a press

    def wait_caught_up(self, page, line, story):
        browser.WebDriverWait(page.driver, 30).until(
            lambda d: browser.differences(page.read(), line, story, 0) == [])

    def test_two_tabs_play_one_game_in_turn(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt") + ["cmdEnd"]
        lines = browser.replay(presses[:-1])
        folder = pathlib.Path(tempfile.mkdtemp(prefix="brindlecove-copy-"))
        try:
            # From file:// every copy of the page, anywhere, shares one storage.
            shutil.copy(browser.PAGE, folder / "copy.html")
            with browser.Browser() as page:
                for case, url in [("two tabs", browser.PAGE.as_uri()),
                                  ("two copies", (folder / "copy.html").as_uri())]:
                    with self.subTest(case=case):
                        page.script("localStorage.clear()")
                        page.reload()
                        tabs = [page.driver.current_window_handle]
                        page.driver.switch_to.new_window("tab")
                        page.open(url)
                        tabs.append(page.driver.current_window_handle)
                        story = browser.Story(lines[0])
                        for number, press in enumerate(presses):
                            page.driver.switch_to.window(tabs[number // 4 % 2])  # four each
                            if press == "cmdEnd":
                                page.click(press)
                                break
                            self.wait_caught_up(page, lines[number], story)
                            if page.read()["shown"][press]:
                                page.click(press)
                            story.follow(lines[number + 1])
                        page.driver.switch_to.window(tabs[(len(presses) - 1) // 4 % 2 ^ 1])
                        browser.WebDriverWait(page.driver, 30).until(
                            lambda d: page.element("ended").is_displayed())
                        page.click("newGame")  # and the other tab starts anew with it
                        page.driver.switch_to.window(tabs[(len(presses) - 1) // 4 % 2])
                        self.wait_caught_up(page, lines[0], browser.Story(lines[0]))
                        page.driver.switch_to.window(tabs[1])
                        page.driver.close()
                        page.driver.switch_to.window(tabs[0])
                        self.assertEqual(stored_presses(page), "")
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_another_version_in_another_tab_loses_no_game(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        with browser.Browser() as page:
            texts = page.script("return Module.page().texts")
            for press in presses[:5]:
                page.click(press)
            settled(page)
            ours = page.script("return localStorage.getItem(arguments[0])", KEY)
            mine = page.driver.current_window_handle
            page.driver.switch_to.new_window("tab")
            page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": ANOTHER_VERSION})
            page.open(browser.PAGE.as_uri())
            other = page.driver.current_window_handle
            self.assertEqual(notice(page), texts["setAside"])
            self.assertEqual(page.script(SET_ASIDE), [ours])
            page.click("cmdS")
            page.driver.switch_to.window(mine)
            browser.WebDriverWait(page.driver, 30).until(
                lambda d: notice(page) == texts["goesOnElsewhere"])
            for press in presses[5:8]:  # played on, but no longer written over the other's
                page.click(press)
            page.driver.switch_to.window(other)
            page.click("cmdN")
            page.reload()
            self.assertEqual(page.read()["boxes"]["txtHod"], "2")
            self.assertEqual(page.script(SET_ASIDE), [ours])  # and ours is still set aside

    def test_a_long_game_is_kept_press_by_press_through_reloads_and_tabs(self):
        presses = walk(2500)  # a game of two full parts and some
        line, story = browser.final_state(presses + ["cmdS", "cmdN"])
        with browser.Browser(before_load=COUNTS_WRITES) as page:
            version = page.script("return Module.page().version")
            # Stored in one record, as an older page kept it.
            store(page, json.dumps({"version": version, "presses": "\n".join(presses)}))
            page.reload()
            page.click("cmdS")
            settled(page)
            page.script("window.written = []")
            page.click("cmdN")
            settled(page)
            written = page.script("return window.written")
            # The press wrote the newest part alone, a fraction of the game.
            self.assertEqual([key for key, _ in written], [KEY])
            self.assertLess(written[0][1], len("\n".join(presses)) / 4)
            page.reload()  # right after the next press, before its frame
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])
            page.click("cmdS")
            page.reload()
            self.assertEqual(page.read()["boxes"]["txtHod"], str(len(presses) + 3))
            page.click("cmdN")
            line, story = browser.final_state(presses + ["cmdS", "cmdN"] * 2)
            mine = page.driver.current_window_handle
            page.driver.switch_to.new_window("tab")
            page.open(browser.PAGE.as_uri())
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])
            page.click("cmdS")  # and the first tab follows
            line, story = browser.final_state(presses + ["cmdS", "cmdN"] * 2 + ["cmdS"])
            page.driver.switch_to.window(mine)
            self.wait_caught_up(page, line, story)

    def test_a_game_at_the_move_limit_comes_back(self):
        # Out of the machine room and back, to the last move the counter can count.
        presses = ["cmdS" if i % 2 == 0 else "cmdN" for i in range(32767)]
        lines = browser.replay(presses + ["cmdN"])
        story = browser.Story(lines[0])
        for line in lines[1:]:
            story.follow(line)
        with browser.Browser() as page:
            version = page.script("return Module.page().version")
            store(page, json.dumps({"version": version, "presses": "\n".join(presses)}))
            page.reload()
            self.assertEqual(page.read()["boxes"]["txtHod"], "32767")
            page.click("cmdN")
            seen = page.read()
            self.assertEqual(lines[-1]["result"], "overflow")
            self.assertEqual(browser.differences(seen, lines[-1], story, 0), [])
            self.assertTrue(seen["note"], "the move limit's note is not shown")
            self.assertEqual(seen["announcement"], lines[-1]["announcement"])
            page.click("cmdNew")
            self.assertFalse(page.read()["note"], "the note outlived the next press")


if __name__ == "__main__":
    unittest.main()
