#!/usr/bin/env python3
"""Checks that what the README and docs/ point at is there: every link to a file of the tree,
and every file or folder of the tree they name in backquotes (`scripts/play.sh`,
`tests/core/transcripts/`, `docs/screenshots/*.png`). A file moved or renamed without its
documentation fails here, instead of leaving a newcomer a dead name.

Usage: check_docs.py SOURCE_ROOT
"""

import pathlib
import re
import sys

LINK = re.compile(r"\]\(([^)#\s]+)(?:#[^)]*)?\)")
QUOTED = re.compile(r"`([^`\s]+)`")
# Backquoted names that start with one of these are paths in the tree; anything else in
# backquotes (build/..., /usr/..., options, commands) is not.
TREE = ("game/", "layout/", "window/", "terminal/", "tools/", "page/", "packaging/", "scripts/",
        "tests/", "bench/", "cmake/", "docs/", ".ci/")


def pointed_at(text):
    """(name, as_link) for every link that is no web address and every backquoted tree path."""
    for match in LINK.finditer(text):
        if not re.match(r"[a-z]+:", match.group(1)):
            yield match.group(1), True
    for match in QUOTED.finditer(text):
        name = match.group(1).rstrip(".,:;")
        if name.startswith(TREE):
            yield name, False


def missing(root, document):
    text = document.read_text(encoding="utf-8")
    for name, as_link in pointed_at(text):
        base = document.parent if as_link else root
        if not list(base.glob(name.rstrip("/"))) and not (base / name).exists():
            yield f"{document.relative_to(root)}: {name}"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    documents = [root / "README.md", *sorted((root / "docs").glob("*.md"))]
    problems = [line for document in documents for line in missing(root, document)]
    for line in problems:
        print("names what is not there:", line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
