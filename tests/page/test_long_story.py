"""A story of thousands of paragraphs, in Chromium and in WebKit: the page holds it in blocks
and the blocks in chapters, and across them a press still shows the core's story, a reload comes
back to the paragraph read, and Ctrl+Up and Ctrl+Down step one paragraph at a time."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser

PARAGRAPHS_PER_CHAPTER = 32 * 64  # blocks of a chapter, paragraphs of a block
BLOCKS = browser.STORY_BLOCKS.format(story="s")
# The letter at the top left of the story's view: its block's number and the paragraph of the
# block it is in, counted from 0.
TOP_PARAGRAPH = f"""
const s = document.getElementById("txtQuest"), r = s.getBoundingClientRect();
const x = r.left + s.clientLeft + s.clientWidth / 8, y = r.top + s.clientTop + 1;
const at = document.caretPositionFromPoint ? document.caretPositionFromPoint(x, y)
    : document.caretRangeFromPoint(x, y);
const text = at.offsetNode || at.startContainer;
const letter = at.offset !== undefined ? at.offset : at.startOffset;
return [{BLOCKS}.indexOf(text.parentNode), text.data.slice(0, letter).split("\\n").length - 1];
"""
ANNOUNCED = "return document.getElementById('announcer').textContent"
NEXT_FRAME = ("const done = arguments[arguments.length - 1];"
              "requestAnimationFrame(() => setTimeout(done, 0));")
NEWEST_SHOWN = """
const s = document.getElementById("txtQuest");
return s.scrollTop + s.clientHeight >= s.scrollHeight - 2;
"""


def walk(count):
    """Out of the hall and back, count presses (an even number): each adds one paragraph."""
    return ["cmdS", "cmdN"] * (count // 2)


class LongStoryTest(unittest.TestCase):
    def test_a_reload_keeps_the_paragraph_read_in_a_later_chapter(self):
        presses = walk(2700)  # a chapter and a half of blocks
        with browser.Browser() as page:
            page.store(presses)
            page.reload()
            browser.WebDriverWait(page.driver, 10).until(
                lambda d: d.execute_script(NEWEST_SHOWN))
            for _ in range(3):  # a third into the fourth block of the second chapter
                page.script("const s = document.getElementById('txtQuest');"
                            f"const b = {BLOCKS}[35];"
                            "s.scrollTop += b.getBoundingClientRect().top"
                            " - s.getBoundingClientRect().top - s.clientTop + b.offsetHeight / 3")
                page.driver.execute_async_script(NEXT_FRAME)
            block, paragraph = page.script(TOP_PARAGRAPH)
            self.assertEqual(block, 35, "the test did not scroll where it meant to")
            page.reload()
            page.driver.execute_async_script(NEXT_FRAME)
            self.assertEqual(page.script(TOP_PARAGRAPH), [35, paragraph],
                             "the reload lost the paragraph read")

    def test_a_story_grown_past_a_chapters_end_reads_and_steps_whole(self):
        """Presses that fill the last block of a chapter, start the next and fill a block of it:
        after each, the story is the core's; then Ctrl+Up steps back over each paragraph, one by
        one, across the blocks and the chapters, and Ctrl+Down forward again."""
        stored = walk(PARAGRAPHS_PER_CHAPTER - 14)  # a press a paragraph: 8 short of its end
        grown = walk(74)
        lines = browser.replay(stored + grown)
        story = browser.Story(lines[0])
        for line in lines[1:len(stored) + 1]:
            story.follow(line)
        with browser.Browser() as page:
            page.store(stored)
            page.reload()
            for number, (press, line) in enumerate(zip(grown, lines[len(stored) + 1:]), 1):
                page.click(press)
                shown_from = story.follow(line)
                self.assertEqual(browser.differences(page.read(shown_from), line, story,
                                                     shown_from), [], f"after press {number}")
            page.driver.execute_async_script(NEXT_FRAME)  # the caret at the newest text
            told = [text for text in story.paragraphs if text.strip()]
            for back, steps in [(True, 140), (False, 70)]:
                key = Keys.ARROW_UP if back else Keys.ARROW_DOWN
                for step in range(steps):
                    ActionChains(page.driver).key_down(Keys.CONTROL).send_keys(key).key_up(
                        Keys.CONTROL).perform()
                    at = len(told) - 1 - step if back else len(told) - 139 + step
                    self.assertEqual(page.script(ANNOUNCED), told[at],
                                     f"Ctrl+{'Up' if back else 'Down'} number {step + 1}")


if __name__ == "__main__":
    unittest.main()
