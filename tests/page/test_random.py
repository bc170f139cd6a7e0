"""A long random game clicked in the page, every press compared with the replay driver's line for
it, control by control: enabled and disabled buttons alike, restarts now and then."""
import os
import random
import unittest

import browser

PRESSES = int(os.environ.get("BRINDLECOVE_RANDOM_PRESSES", "2000"))


def random_game(seed, count):
    """Mostly moves, choices and Enter, as a player makes them; now and then a restart."""
    rng = random.Random(seed)
    common = [name for name in browser.GAME_BUTTONS if name != "cmdNew"]
    return [rng.choice(common) if rng.random() > 0.005 else "cmdNew" for _ in range(count)]


class RandomGameTest(unittest.TestCase):
    def test_random_game_by_clicks(self):
        seed = int(os.environ.get("BRINDLECOVE_SEED", "16"))
        with browser.Browser() as page:
            lines = browser.play_and_compare(self, page, random_game(seed, PRESSES))
        # The game went somewhere: moves counted, and the drunk state reached or the story grew.
        self.assertGreater(max(line["moveCount"] for line in lines), 50, f"seed {seed}")


if __name__ == "__main__":
    unittest.main()
