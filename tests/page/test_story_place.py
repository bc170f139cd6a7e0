"""The story's place in a real browser: after a reload, a layout switch («крупнее», a zoom that
reflows the page, a phone turned on its side) the reader sees the newest text, or still the
paragraph they had scrolled back to; after «ввод» low on a phone's long page, the new
paragraph's start is on the screen. A long story, most of it never laid out, is still found by
the browser's search and read whole by a screen reader."""
import json
import pathlib
import shutil
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from selenium.common.exceptions import TimeoutException

import browser

WALK = ["cmdS", "cmdN"] * 10  # out of the hall and back: a story longer than its box

# Whether the story's last line is inside the box's view, and the story longer than the box.
NEWEST_SHOWN = """
const s = document.getElementById("txtQuest");
const last = s.lastElementChild.lastElementChild || s.lastElementChild;
const inner = s.getBoundingClientRect().top + s.clientTop;
const bottom = last.getBoundingClientRect().bottom;
return s.scrollHeight > s.clientHeight && bottom > inner && bottom <= inner + s.clientHeight + 1;
"""
# The paragraphs of the live block (these games are shorter than a block), each as the distance
# of its top from the top of the box's view.
TOPS = """
const s = document.getElementById("txtQuest");
const inner = s.getBoundingClientRect().top + s.clientTop;
return Array.from(s.querySelectorAll("p"), (p) => p.getBoundingClientRect().top - inner);
"""
BLOCKS = browser.STORY_BLOCKS.format(story="s")
# The letter at the top left of the story's view: its block's number and its place in the text.
TOP_LETTER = f"""
const s = document.getElementById("txtQuest"), r = s.getBoundingClientRect();
const at = document.caretPositionFromPoint(r.left + s.clientLeft + s.clientWidth / 8,
                                           r.top + s.clientTop + 1);
return [{BLOCKS}.indexOf(at.offsetNode.parentNode), at.offset];
"""
# How far below the top of the story's view that letter's line begins.
LETTER_TOP = f"""
const s = document.getElementById("txtQuest");
const text = {BLOCKS}[arguments[0]].firstChild, range = document.createRange();
range.setStart(text, arguments[1]);
range.setEnd(text, arguments[1] + 1);
return range.getBoundingClientRect().top - s.getBoundingClientRect().top - s.clientTop;
"""
NEXT_FRAME = ("const done = arguments[arguments.length - 1];"
              "requestAnimationFrame(() => setTimeout(done, 0));")


def phone(page, width, height):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})


def zoom(page, factor):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 1280 // factor, "height": 720 // factor, "deviceScaleFactor": factor,
        "mobile": False})


def larger(page):
    page.click("layoutToggle")


def wait_for_layout(page, large):
    browser.WebDriverWait(page.driver, 30).until(lambda d: d.execute_script(
        "return document.documentElement.classList.contains('large')") == large)


# Each switch: the window it starts in, what it does, and the layout it ends in.
SWITCHES = [
    ("«крупнее»", dict(width=1024, height=768), larger, True),
    ("400% zoom", dict(width=1280, height=720), lambda page: zoom(page, 4), True),
    ("a phone turned on its side", dict(width=390, height=844),
     lambda page: phone(page, 844, 390), False),
]


class StoryPlaceTest(unittest.TestCase):
    def wait_newest_shown(self, page, what):
        try:
            browser.WebDriverWait(page.driver, 10).until(
                lambda d: d.execute_script(NEWEST_SHOWN))
        except TimeoutException:
            self.fail(f"the newest text is not in view after {what}")

    def test_a_reload_shows_the_newest_text(self):
        for size in [dict(width=1024, height=768), dict(width=390, height=844)]:
            with self.subTest(**size), browser.Browser(**size) as page:
                for press in WALK:
                    page.click(press)
                page.reload()
                self.wait_newest_shown(page, "a reload")

    def test_a_reload_keeps_the_place_scrolled_back_to(self):
        with browser.Browser() as page:
            for press in WALK:
                page.click(press)
            back = 5
            page.script("const s = document.getElementById('txtQuest');"
                        "s.scrollTop += arguments[0][arguments[1]];", page.script(TOPS), back)
            page.driver.execute_async_script(NEXT_FRAME)
            page.reload()
            page.driver.execute_async_script(NEXT_FRAME)
            tops = page.script(TOPS)
            self.assertAlmostEqual(tops[back], 0, delta=2, msg=f"the place is lost: {tops}")
            page.click("cmdS")  # a press brings the newest text, and the next reload keeps it
            page.reload()
            self.wait_newest_shown(page, "a press and a reload")

    def test_a_place_kept_in_a_game_that_did_not_come_back_is_forgotten(self):
        with browser.Browser() as page:
            for press in WALK:
                page.click(press)
            page.script("const s = document.getElementById('txtQuest');"
                        "s.scrollTop += arguments[0][5];", page.script(TOPS))
            page.driver.execute_async_script(NEXT_FRAME)
            page.script("localStorage.clear()")  # the game goes, the tab's place stays
            page.reload()
            for press in WALK:  # a new game, as long as the one the place was kept in
                page.click(press)
            page.reload()
            self.wait_newest_shown(page, "a reload of another game as long")

    def test_focus_coming_back_keeps_the_newest_text(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="brindlecove-place-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        with browser.Browser() as page:
            version = page.script("return Module.page().version")
            saved = folder / "walk.txt"
            saved.write_text(f"brindlecove saved game 1, version {version}\n" +
                             "".join(f"{p}\n" for p in WALK), encoding="utf-8")
            page.element("openFileInput").send_keys(str(saved))
            browser.WebDriverWait(page.driver, 30).until(
                lambda d: page.read()["boxes"]["txtHod"] == str(len(WALK)))
            self.wait_newest_shown(page, "opening a file")
            self.assertEqual(page.read()["focus"], "txtQuest")
            ActionChains(page.driver).send_keys(Keys.TAB).perform()
            self.assertNotEqual(page.read()["focus"], "txtQuest")
            ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                Keys.SHIFT).perform()
            self.assertEqual(page.read()["focus"], "txtQuest")
            page.driver.execute_async_script(NEXT_FRAME)
            self.wait_newest_shown(page, "Shift+Tab back into the story")

    def test_a_layout_switch_shows_the_newest_text(self):
        for name, size, switch, large in SWITCHES:
            with self.subTest(name), browser.Browser(**size) as page:
                for press in WALK:
                    page.click(press)
                self.wait_newest_shown(page, "the moves")
                switch(page)
                wait_for_layout(page, large)
                self.wait_newest_shown(page, name)

    def test_a_layout_switch_keeps_the_place_scrolled_back_to(self):
        for name, size, switch, large in SWITCHES:
            with self.subTest(name), browser.Browser(**size) as page:
                for press in WALK:
                    page.click(press)
                back = 5  # the paragraph the reader scrolls back to, its top at the box's top
                page.script("const s = document.getElementById('txtQuest');"
                            "s.scrollTop += arguments[0][arguments[1]];", page.script(TOPS), back)
                page.driver.execute_async_script(NEXT_FRAME)  # the scroll's event handled
                switch(page)
                wait_for_layout(page, large)
                page.driver.execute_async_script(NEXT_FRAME)
                tops = page.script(TOPS)
                self.assertAlmostEqual(tops[back], 0, delta=2,
                                       msg=f"the place read is lost after {name}: {tops}")

    def test_a_layout_switch_keeps_the_place_scrolled_back_to_in_old_text(self):
        walk = ["cmdS", "cmdN"] * 100  # three blocks: the first two one text each
        for name, size, switch, large in SWITCHES:
            with self.subTest(name), browser.Browser(**size) as page:
                page.store(walk)
                page.reload()
                self.wait_newest_shown(page, "a reload")
                # A third into the second block, once it and those before are laid out.
                for _ in range(3):
                    page.script("const s = document.getElementById('txtQuest');"
                                f"const b = {BLOCKS};"
                                "s.scrollTop = b[1].offsetTop - b[0].offsetTop"
                                " + b[1].offsetHeight / 3")
                    page.driver.execute_async_script(NEXT_FRAME)
                block, letter = page.script(TOP_LETTER)
                self.assertEqual(block, 1, "the test did not scroll where it meant to")
                switch(page)
                wait_for_layout(page, large)
                page.driver.execute_async_script(NEXT_FRAME)
                top = page.script(LETTER_TOP, block, letter)
                self.assertTrue(-30 < top <= 2,
                                f"the line read is {top:.0f} pixels from the top after {name}")

    def test_a_press_low_on_a_phone_shows_the_new_paragraphs_start(self):
        with browser.Browser(width=390, height=844) as page:
            for press in WALK:
                page.click(press)
            # Scrolled down the page until only the story's last line is left on the screen.
            page.script("const s = document.getElementById('txtQuest').getBoundingClientRect();"
                        "window.scrollBy(0, s.bottom - 30)")
            self.assertLess(page.script(
                "return document.getElementById('cmdEnter').getBoundingClientRect().bottom"),
                page.script("return window.innerHeight"), "«ввод» must be on the screen")
            count = len(page.script(TOPS))
            page.click("cmdEnter")
            tops = page.script(TOPS)
            self.assertEqual(len(tops), count + 1, "«ввод» told nothing new")
            start = tops[count] + page.script(
                "const s = document.getElementById('txtQuest');"
                "return s.getBoundingClientRect().top + s.clientTop")
            self.assertGreaterEqual(tops[count], -1, "the new paragraph starts above the box's view")
            self.assertGreaterEqual(start, -1, "the new paragraph starts above the screen")
            self.assertLess(start, page.script("return window.innerHeight") - 20,
                            "the new paragraph starts below the screen")

    def test_old_text_of_a_long_story_is_found_and_read(self):
        walk = ["cmdS", "cmdN"] * 1500  # dozens of blocks: the opening's far off screen
        opening = browser.replay([])[0]["storyLog"].split("\r\n")[0]
        newest = browser.replay(walk)[-1]["appended"][-1]
        with browser.Browser() as page:
            page.store(walk)
            page.reload()
            self.wait_newest_shown(page, "a reload")
            # Searched round from wherever the selection stands: the story's caret is at its end.
            found = page.script("""
                const found = window.find(arguments[0], false, false, true);
                const at = getSelection().anchorNode;
                return found && document.getElementById("txtQuest").firstElementChild.contains(at);
                """, opening[:40])
            self.assertTrue(found, "the browser's search does not find the opening in the story")
            # Every word of the story is in the accessibility tree, the oldest and the newest.
            names = [json.dumps(node.get("name", {}), ensure_ascii=False) for node in
                     page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]]
            for text in [opening[:40], newest[:40]]:
                self.assertTrue(any(text in name for name in names),
                                f"a screen reader is not given {text!r}")


if __name__ == "__main__":
    unittest.main()
