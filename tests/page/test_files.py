"""The game to a saved-game file and back, and the story as plain text: a file the page saves
plays in the native replay driver as the page played it; a saved file, one the terminal game
saved among them, opens into the page checked press by press, and is kept like any game; a file that does not play is refused with
the core's one line and the game goes on untouched; the story's text is the driver's."""
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

import browser

HEADER = "brindlecove saved game 1, version "  # the former format, still read as it is
SAVED_HEADER = "brindlecove saved game 2, version "  # the format every save is written in


def snapshot(seen):
    """What a reload brings back: all but the live region's last words and the focus."""
    return {name: value for name, value in seen.items() if name not in ("announcement", "focus")}


class FilesTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="brindlecove-files-"))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.downloads = self.folder / "downloads"
        self.downloads.mkdir()

    def browser(self):
        page = browser.Browser()
        page.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": str(self.downloads)})
        return page

    def downloaded(self, page, button, name):
        """Clicks the button and waits for the browser to have written the file it hands over."""
        path = self.downloads / name
        path.unlink(missing_ok=True)
        page.click(button)
        browser.WebDriverWait(page.driver, 30).until(lambda d: path.is_file() and not any(
            self.downloads.glob("*.crdownload")))
        return path.read_bytes().decode("utf-8")

    def open_file(self, page, text):
        path = self.folder / "opened.txt"
        path.write_text(text, encoding="utf-8", newline="")
        page.element("openFileInput").send_keys(str(path))

    def click_all(self, page, presses):
        for press in presses:
            if page.read()["shown"][press]:
                page.click(press)

    def test_a_saved_game_plays_in_the_replay_driver(self):
        with self.browser() as page:
            texts = page.script("return Module.page().texts")
            for transcript in browser.transcripts():
                with self.subTest(transcript=transcript.name):
                    page.script("localStorage.clear()")
                    page.reload()
                    presses = browser.presses_of(transcript)
                    self.click_all(page, presses)
                    saved = self.downloaded(page, "saveFile", texts["savedFileName"])
                    self.assertTrue(saved.startswith(SAVED_HEADER), saved[:60])
                    run = subprocess.run([browser.REPLAY], input=saved, capture_output=True,
                                         text=True, check=True)
                    # What the page played, press by press, is what the file plays: the
                    # presses that counted, without those the game ignored.
                    played = [line for line in browser.replay(presses)
                              if line.get("result") != "ignored"]
                    self.assertEqual([json.loads(line) for line in run.stdout.splitlines()],
                                     played)

    def test_a_saved_game_opens_checked_and_is_kept(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        half = presses[:len(presses) // 2]
        line, story = browser.final_state(half)
        with self.browser() as page:
            version = page.script("return Module.page().version")
            page.click("cmdS")  # a game in progress, replaced by the file's
            # As the documented format allows: a comment, a blank line and CR LF line ends.
            self.open_file(page, f"{HEADER}{version}\r\n# by hand\r\n\r\n" +
                           "".join(f"{p}\r\n" for p in half))
            browser.WebDriverWait(page.driver, 30).until(
                lambda d: page.read()["boxes"]["txtHod"] == str(line["moveCount"]))
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])
            self.assertEqual(page.read()["focus"], "txtQuest")
            page.reload()
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])
            self.click_all(page, presses[len(half):])  # and it plays on to the win
            line, story = browser.final_state(presses)
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])

    def test_a_file_that_does_not_play_is_refused(self):
        with self.browser() as page:
            version = page.script("return Module.page().version")
            header = HEADER + version + "\n"
            cases = {
                "no saved game": ("Hello\ncmdS\n", None),
                "another version": (HEADER + "0.1\ncmdS\n", None),
                "a line that is no button": (header + "cmdS\ncmdQ\n", "3"),
                "a press the game would not take": (header + "cmdS\ncmdS\ncmdS\n", "4"),
            }
            self.click_all(page, ["cmdS", "cmd5"])
            before = page.read()
            for case, (text, line) in cases.items():
                with self.subTest(case=case):
                    page.script("document.getElementById('notice').hidden = true")
                    self.open_file(page, text)
                    browser.WebDriverWait(page.driver, 30).until(
                        lambda d: page.element("notice").is_displayed())
                    said = page.element("noticeText").text
                    if line:
                        self.assertIn(line, said)
                    seen = page.read()
                    # The notice is spoken as well as shown; the rest stays as it was.
                    self.assertEqual(seen.pop("announcement"), said)
                    self.assertEqual(seen, {k: v for k, v in before.items() if k != "announcement"},
                                     "the game did not go on untouched")
            page.reload()
            self.assertEqual(snapshot(page.read()), snapshot(before))

    def test_a_file_past_the_move_limit_opens_and_comes_back(self):
        presses = ["cmdS" if i % 2 == 0 else "cmdN" for i in range(32767)] + ["cmdN", "cmdS"]
        line, story = browser.final_state(presses)
        with self.browser() as page:
            version = page.script("return Module.page().version")
            self.open_file(page, HEADER + version + "\n" + "\n".join(presses) + "\n")
            browser.WebDriverWait(page.driver, 60).until(
                lambda d: page.read()["boxes"]["txtHod"] == "32767")
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])
            page.reload()  # kept as it plays back: without the presses the limit refused
            self.assertIsNone(page.script(
                "return localStorage.getItem('brindlecove.game.set-aside')"))
            self.assertEqual(browser.differences(page.read(), line, story, 0), [])

    def test_a_game_saved_in_the_terminal_opens_in_the_page(self):
        # Typed in the terminal game from a pipe, as a player says it, then saved to a file.
        typed = ["на юг", "иди на запад", "открой холодильник", "открой пиво", "на восток",
                 "на север", f"сохранить {self.folder / 'terminal.txt'}"]
        subprocess.run([browser.TTY], input="\n".join(typed) + "\n", capture_output=True,
                       text=True, check=True, cwd=self.folder,
                       env=dict(os.environ, HOME=str(self.folder),
                                XDG_DATA_HOME=str(self.folder)))
        saved = (self.folder / "terminal.txt").read_text(encoding="utf-8")
        # The replay driver plays a saved file as it stands: the game the page must show.
        lines = [json.loads(line) for line in subprocess.run(
            [browser.REPLAY], input=saved, capture_output=True, text=True,
            check=True).stdout.splitlines()]
        story = browser.Story(lines[0])
        for line in lines[1:]:
            story.follow(line)
        # The terminal's phrases became presses: the beer is drunk.
        self.assertNotEqual(lines[-1]["stateLabel"], lines[0]["stateLabel"])
        with self.browser() as page:
            self.open_file(page, saved)
            browser.WebDriverWait(page.driver, 30).until(
                lambda d: page.read()["boxes"]["txtHod"] == str(lines[-1]["moveCount"]))
            self.assertEqual(browser.differences(page.read(), lines[-1], story, 0), [])

    def test_the_story_as_plain_text(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        line, story = browser.final_state(presses)
        with self.browser() as page:
            name = page.script("return Module.page().texts.transcriptFileName")
            self.click_all(page, presses)
            text = self.downloaded(page, "transcript", name)
            self.assertEqual(text, "\r\n".join(story.paragraphs) + "\r\n")


if __name__ == "__main__":
    unittest.main()
