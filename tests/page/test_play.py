"""The transcripts played in the page by clicks, and the shortest win by the keyboard: after each
press every control as the native replay driver reports it, the focus where the window puts it,
the live region saying what the press told the player, and no request of any kind leaving the
page."""
import functools
import http.server
import threading
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser


class PlayTest(unittest.TestCase):
    def check_announcement(self, seen, line, press):
        # An ignored press says nothing, so the region keeps what the last press said.
        expected = self.said_before if line["result"] == "ignored" else line["announcement"]
        self.assertEqual(seen["announcement"], expected, f"the live region after {press}")
        self.said_before = seen["announcement"]

    def test_transcripts_by_clicks(self):
        with browser.Browser(log_requests=True) as page:
            for transcript in browser.transcripts():
                with self.subTest(transcript=transcript.name):
                    # Each in its language, as the address asks for it: #en.
                    language = browser.language_of(transcript)
                    page.script("localStorage.clear()")
                    page.open(f"{browser.PAGE.as_uri()}#{language}")
                    page.reload()
                    self.assertEqual(page.script("return document.documentElement.lang"),
                                     language)
                    self.said_before = page.read()["announcement"]
                    browser.play_and_compare(self, page, browser.presses_of(transcript),
                                             self.check_announcement, language)
            asked = page.requests(browser.PAGE.as_uri())
            self.assertIn(browser.PAGE.as_uri(), asked)  # the log does see the page's requests
            self.assertEqual([url for url in asked if not url.startswith("data:")
                              and url != browser.PAGE.as_uri()], [],
                             "the page asked for something beyond itself")

    def test_from_a_static_web_server(self):
        # A server of the test's own, on this machine's loopback, on a port the system picks.
        handler = functools.partial(http.server.SimpleHTTPRequestHandler,
                                    directory=str(browser.PAGE.parent))
        handler.log_message = lambda *args: None
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            try:
                url = f"http://127.0.0.1:{server.server_port}/{browser.PAGE.name}"
                with browser.Browser(offline=False, log_requests=True, url=url) as page:
                    self.said_before = page.read()["announcement"]
                    browser.play_and_compare(
                        self, page, browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt"),
                        self.check_announcement)
                    asked = page.requests(url)
                    self.assertEqual([u for u in asked if not u.startswith("data:")], [url])
            finally:
                server.shutdown()

    def test_shortest_win_by_keyboard(self):
        presses = browser.presses_of(browser.TRANSCRIPTS / "shortest-win.txt")
        lines = browser.replay(presses)
        with browser.Browser() as page:
            keys = ActionChains(page.driver)
            for press, line in zip(presses, lines[1:]):
                seen = page.read()
                if not (seen["enabled"][press] and seen["shown"][press]):
                    self.assertEqual(line["result"], "ignored", f"{press} cannot be reached")
                    continue  # Tab skips it, as the window's does
                for _ in range(100):  # round the page twice and more
                    if page.read()["focus"] == press:
                        break
                    keys.send_keys(Keys.TAB).perform()
                self.assertEqual(page.read()["focus"], press, f"Tab never reached {press}")
                keys.send_keys(Keys.SPACE).perform()
                self.assertEqual(page.read()["focus"], browser.focus_after(press, line, press),
                                 f"the focus after {press}")
            story = browser.Story(lines[0])
            for line in lines[1:]:
                story.follow(line)
            self.assertEqual(browser.differences(page.read(), lines[-1], story, 0), [])

    def test_story_keeps_the_readers_place_until_a_move(self):
        where = """const s = document.getElementById("txtQuest");
                   return [s.scrollTop, s.scrollHeight - s.clientHeight]"""
        with browser.Browser() as page:
            for press in ["cmdS", "cmdW", "cmdE", "cmdN", "cmdS", "cmdW"]:
                page.click(press)  # a story longer than its box
            top, bottom = page.script(where)
            self.assertGreater(bottom, 0)
            self.assertEqual(top, bottom, "the newest text is not in view after a move")
            page.script("document.getElementById('txtQuest').scrollTop = 0")  # reading back
            page.click("cmd3")
            page.click("Command1")
            self.assertEqual(page.script(where)[0], 0, "a choice moved the reader's place")
            page.click("cmdE")
            top, bottom = page.script(where)
            self.assertEqual(top, bottom, "the newest text is not in view after a move")

    def test_focus_order_is_the_windows(self):
        with browser.Browser() as page:
            table = page.script("return Module.page().tabOrder")
            reachable = page.script("""
                return arguments[0].filter((id) => {
                    const e = document.getElementById(id);
                    return !e.disabled && !e.hidden;
                });""", table)
            visited = [page.read()["focus"]]
            keys = ActionChains(page.driver)
            for _ in reachable[1:]:
                keys.send_keys(Keys.TAB).perform()
                visited.append(page.read()["focus"])
            self.assertEqual(visited, reachable)


if __name__ == "__main__":
    unittest.main()
