#!/usr/bin/env python3
"""The name check run on a small tree of its own: what it must catch and what it must let be."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_names.py")

# A control's name as a C++ identifier, in the spellings a slip could take.
CAUGHT = ["cmdEnter", "CmdEnter", "CMDEnter", "cmd5", "cmdA10", "TxtQuest", "txtDeist",
          "FrmMain", "frmMain", "Label2_2", "Shape1", "Command1"]
# Control names where they belong (literals, comments) and ordinary words that start alike.
LET_BE = ['"cmdEnter"', "R\"x(txtQuest)x\"", "'c'", "// cmdEnter", "/* TxtQuest */",
          "commandLine", "cmdline", "textBox", "Txtfile", "labelFor", "shapeOf", "frmt"]


def check(code):
    with tempfile.TemporaryDirectory() as root:
        source = pathlib.Path(root, "game", "some.cpp")
        source.parent.mkdir()
        source.write_text(code + "\n")
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckNames(unittest.TestCase):
    def test_catches_a_control_name_in_any_case(self):
        for name in CAUGHT:
            with self.subTest(name=name):
                run = check(f"int {name} = 0;")
                self.assertEqual(run.returncode, 1)
                self.assertIn(f"game/some.cpp:1: {name}", run.stdout)

    def test_lets_literals_comments_and_other_words_be(self):
        for code in LET_BE:
            with self.subTest(code=code):
                run = check(f"auto x = {code}")
                self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
