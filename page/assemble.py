#!/usr/bin/env python3
"""Writes the page: page.html with its style, its scripts (story.js and page.js), the two fonts
(cut to the glyphs the game's texts use, as WOFF2), the picture, the icon and the compiled core
(emscripten's script and its WebAssembly) inlined, so that the page is one file that asks for
nothing. The scripts and the style go in minified by esbuild, the WebAssembly and the scripts
gzipped, and the browser unpacks them; the page's title is the window's, from the texts.

    assemble.py WEB_DIR TEXTS_HPP PICTURE ICON REGULAR_TTF BOLD_TTF PAGE_TABLES CORE_JS CORE_WASM ESBUILD OUT
"""
import base64
import gzip
import html
import io
import re
import subprocess
import sys

from fontTools import subset


def glyphs(*sources):
    """Every printable ASCII letter, for the numbers, names and English the game shows, and
    every other letter these files hold: the texts and the page's own signs (the close box's
    cross). A letter a text gains later comes with the next build."""
    letters = {chr(c) for c in range(0x20, 0x7F)} | {"\u00a0"}
    for source in sources:
        letters |= {c for c in open(source, encoding="utf-8").read() if ord(c) > 0x7E}
    return sorted(ord(c) for c in letters)


def woff2(ttf, unicodes):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # the font's licence travels with it
    options.hinting = False  # half the size; browsers draw these faces well unhinted
    font = subset.load_font(ttf, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return out.getvalue()


def minified(esbuild, text, loader):
    """The script or the style as esbuild (Debian's) minifies it: its names shortened where
    nothing outside can see them, its blanks and comments gone, nothing else changed."""
    run = subprocess.run([esbuild, "--minify", f"--loader={loader}", "--log-level=warning"],
                         input=text, capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        sys.exit(f"assemble.py: esbuild: {run.stderr.strip()}")
    return run.stdout


def page_scripts(web, page_tables, core_js, esbuild):
    """The story's file first, as page.js builds the page with it; the core's tables before the
    core's script, which reads them; the core's script last, as it starts the page once the
    core is ready. Their top-level names stay as they are: the page's globals, Module among
    them, as every script of the page sees them."""
    code = "".join(open(path, encoding="utf-8").read()
                   for path in (f"{web}/story.js", f"{web}/page.js", page_tables, core_js))
    return minified(esbuild, code, "js")


def window_title(texts):
    """The window's title in the game's own language, as the page's title from the start: set
    again by the page as it is built, even to the same words, it would cost the browser a turn
    that the page's first read of its storage then waits for."""
    found = re.search(r'windowTitle = "([^"]*)";', open(texts, encoding="utf-8").read())
    if not found:
        sys.exit(f"assemble.py: no windowTitle in {texts}")
    return html.escape(found.group(1).strip())


def b64(data):
    return base64.b64encode(data).decode("ascii")


def packed(data):
    """Gzipped as base64, fixed in time so that the same build gives the same page."""
    return b64(gzip.compress(data, compresslevel=9, mtime=0))


def main(web, texts, picture, icon, regular, bold, page_tables, core_js, core_wasm, esbuild, out):
    with open(f"{web}/page.html", encoding="utf-8") as f:
        page = f.read()
    unicodes = glyphs(texts, f"{web}/page.js", f"{web}/story.js")
    parts = {
        "@TITLE@": window_title(texts),
        "@STYLE@": minified(esbuild, open(f"{web}/page.css", encoding="utf-8").read(), "css"),
        "@SCRIPTS@": packed(page_scripts(web, page_tables, core_js, esbuild).encode("utf-8")),
        "@FONT_REGULAR@": b64(woff2(regular, unicodes)),
        "@FONT_BOLD@": b64(woff2(bold, unicodes)),
        "@PICTURE@": b64(open(picture, "rb").read()),
        "@ICON@": b64(open(icon, "rb").read()),
        "@CORE_WASM@": packed(open(core_wasm, "rb").read()),
        "@SCRIPT_UNPACK@": minified(esbuild, open(f"{web}/unpack.js", encoding="utf-8").read(), "js"),
    }
    for marker in parts:
        if marker not in page:
            sys.exit(f"assemble.py: {marker} is missing from page.html")
    # In one pass, so that no inlined part is searched for the markers.
    page = re.sub("|".join(parts), lambda found: parts[found.group(0)], page)
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 12:
        sys.exit(__doc__)
    main(*sys.argv[1:])
