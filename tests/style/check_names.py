#!/usr/bin/env python3
"""Checks that no C++ identifier of ours is a window control's name.

The window's control names (cmdEnter, txtDeist, frmMain, Label2_2, Shape1, Command1) are a
protocol: object names that tests and screen readers see, the replay driver's input, the page's
element ids. In C++ they appear only inside string literals; the names of C++ things say what
the things are (Button::Enter, actionBox_, MainWindow). docs/code-style.md says why.

Usage: check_names.py SOURCE_ROOT
"""

import pathlib
import re
import sys

FOLDERS = ("game", "layout", "window", "terminal", "tools", "tests", "bench", "page")
# The prefixes in any case, so that CmdEnter or TxtQuest is caught as well as cmdEnter.
CONTROL_NAME = re.compile(r"\b(?:(?i:cmd|txt|frm)[A-Z0-9_]\w*|(?:Label|Shape|Command)\w*)")
# Comments and literals, which may name controls freely; raw strings first.
NOT_CODE = re.compile(
    r'R"(?P<d>[^(]*)\(.*?\)(?P=d)"'  # raw string literal
    r'|"(?:\\.|[^"\\\n])*"'          # string literal
    r"|'(?:\\.|[^'\\\n])*'"          # character literal
    r"|//[^\n]*"                      # line comment
    r"|/\*.*?\*/",                    # block comment
    re.S)


def code_only(text):
    # Keeps the line breaks, so that a hit still has its line number.
    return NOT_CODE.sub(lambda m: "\n" * m.group(0).count("\n"), text)


def main():
    root = pathlib.Path(sys.argv[1])
    hits = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".hpp", ".h", ".in") or not path.is_file():
                continue
            for number, line in enumerate(code_only(path.read_text()).splitlines(), 1):
                for match in CONTROL_NAME.finditer(line):
                    hits.append(f"{path.relative_to(root)}:{number}: {match.group(0)}")
    for hit in hits:
        print(f"a control's name used as a C++ identifier: {hit}")
    return 1 if hits else 0


if __name__ == "__main__":
    sys.exit(main())
