"""The page switched to English mid-game by its language button: the whole story again in
English as the replay driver tells it in English, the choice kept in the address and in the
browser for the next load, the game going on in English press by press; and back to Russian."""
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import browser


# Every word the page shows outside the story's boxes: the window's captions and controls, the
# tools above it, the ended screen's, the title.
WORDS = """return [document.title, document.documentElement.lang, ...Array.from(
    document.querySelectorAll("#frmMain .control, #frmMainCaption, #tools button, #ended *"),
    (e) => `${e.id || e.dataset.name}: ${e.textContent}`)]"""


class LanguageTest(unittest.TestCase):
    def switch(self, page, to):
        page.click("language")
        WebDriverWait(page.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.lang") == to)

    def assert_shows(self, page, presses, language, where):
        lines = browser.replay(presses, language)
        story = browser.Story(lines[0])
        for line in lines[1:]:
            story.follow(line)
        self.assertEqual(browser.differences(page.read(), lines[-1], story, 0), [], where)

    def test_switch_mid_game_and_back(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        played, rest = presses[:9], presses[9:]  # drunk, the screwdriver in hand
        with browser.Browser() as page:
            for press in played:
                page.click(press)
            self.assertEqual(page.element("language").text, "English")
            self.switch(page, "en")
            self.assert_shows(page, played, "en", "right after the switch")
            self.assertEqual(page.element("language").text, "Русский")
            self.assertEqual(page.script("return location.hash"), "#en")
            switched = page.script(WORDS)

            # The next load keeps it, from the address and, without one, from storage: the
            # page built in it word for word as the switch left it.
            page.reload()
            self.assert_shows(page, played, "en", "after a reload at #en")
            self.assertEqual(page.script(WORDS), switched, "after a reload at #en")
            page.script("history.replaceState(null, '', location.pathname)")
            page.reload()
            self.assert_shows(page, played, "en", "after a reload with no language asked")
            self.assertEqual(page.script(WORDS), switched, "after a reload with no language asked")

            # The game goes on in English, press by press as the driver tells it.
            lines = browser.replay(presses, "en")
            story = browser.Story(lines[0])
            for line in lines[1:len(played) + 1]:
                story.follow(line)
            for number, (press, line) in enumerate(zip(rest, lines[len(played) + 1:]), 1):
                if page.read()["shown"][press]:
                    page.click(press)
                shown_from = story.follow(line)
                self.assertEqual(browser.differences(page.read(shown_from), line, story,
                                                     shown_from), [], f"after {press}")

            self.switch(page, "ru")
            self.assert_shows(page, presses, "ru", "back in Russian")
            self.assertEqual(page.script("return location.hash"), "")
            self.assertEqual(page.script("return localStorage.getItem('brindlecove.language')"),
                             "ru")

    def test_tables_carried_are_the_cores_own(self):
        # The page carries what never changes as the core answered it at build time: in each
        # language, and after a code the core refuses, it must be what the core answers now.
        tables_and_core = """const code = arguments[0];
            const chosen = code === null || Module.chooseLanguage(code);
            return [chosen, Module.page(), JSON.parse(UTF8ToString(_brindlecove_page()))]"""
        with browser.Browser() as page:
            codes = [language["code"] for language in page.script("return Module.page().languages")]
            self.assertEqual(codes, ["ru", "en"])
            for code, known in [(None, True), ("en", True), ("xx", False), ("ru", True),
                                ("en", True)]:
                chosen, carried, core = page.script(tables_and_core, code)
                self.assertEqual(chosen, known, code)
                self.assertEqual(carried, core, f"after choosing {code}")
                # A refused code leaves the language as it was: English, chosen before it.
                self.assertEqual(carried["language"], "ru" if code in (None, "ru") else "en")


if __name__ == "__main__":
    unittest.main()
