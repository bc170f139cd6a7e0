"""The game kept in the browser's local storage: a reload brings back the same page, the end of the
game and a new one are kept like any press, a stored game that does not play back is set aside
with one line, storage that fails leaves the game playable with one line, and a game at the move
limit comes back."""
import json
import unittest

import browser

KEY = "brindlecove.game"


def snapshot(page):
    seen = page.read()
    return {name: seen[name] for name in ["boxes", "enabled", "shown", "paragraphs", "count"]}


def store(page, value):
    page.script("localStorage.setItem(arguments[0], arguments[1])", KEY, value)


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
            self.assertIsNone(page.script("return localStorage.getItem(arguments[0])", KEY))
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
        }
        with browser.Browser() as page:
            version = page.script("return Module.page().version")
            said = page.script("return Module.page().texts.setAside")
            for case, record in cases.items():
                with self.subTest(case=case):
                    store(page, record(version))
                    page.reload()
                    self.assertEqual(page.element("notice").text, said)
                    self.assertEqual(
                        browser.differences(page.read(), start, browser.Story(start), 0), [])
                    self.assertEqual(page.script(
                        "return localStorage.getItem('brindlecove.game.set-aside')"),
                        record(version))
                    page.click("cmdS")  # and play goes on, kept anew
                    page.reload()
                    self.assertFalse(page.element("notice").is_displayed())
                    self.assertEqual(page.read()["boxes"]["txtHod"], "1")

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
                self.assertEqual(page.element("notice").text, said)  # once, not once a press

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
