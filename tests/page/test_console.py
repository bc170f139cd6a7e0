"""A clean console: nothing logged while the page loads, a new game or a stored one, nor while
it plays; a request the page's policy refuses, an error or a warning would show here."""
import unittest

import browser

WALK = ["cmdS", "cmdN"] * 40  # a stored game past a block of the story


class ConsoleTest(unittest.TestCase):
    def test_nothing_is_logged_at_load_or_in_play(self):
        with browser.Browser(log_console=True) as page:
            self.assertEqual(page.console(), [], "at the first load")
            for press in WALK:
                page.click(press)
            self.assertEqual(page.console(), [], "in play")
            page.reload()
            self.assertEqual(page.read()["boxes"]["txtHod"], str(len(WALK)))
            self.assertEqual(page.console(), [], "at a load with a stored game")


if __name__ == "__main__":
    unittest.main()
