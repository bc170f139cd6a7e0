"""The game's words as the checks need them, from the game's own tables: a small program
of ours prints them, so that a reworded text or a renamed button needs no edit here."""

import json
import subprocess


def read_words(program):
    """(texts by name, captions by button name), as the program `program` prints them."""
    words = json.loads(subprocess.run([program], capture_output=True, text=True,
                                      check=True).stdout)
    return words["texts"], words["captions"]


def read_presses(transcript):
    """The button names of a transcript, comments and blank lines left out."""
    with open(transcript, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]
