#!/usr/bin/env python3
"""Writes the page: page.html with its style, its scripts (story.js and page.js), the two fonts
(cut to the glyphs the game's texts use, as WOFF2), the picture, the icon and the compiled core
(emscripten's script and its WebAssembly) inlined, so that the page is one file that asks for
nothing. The WebAssembly and the scripts go in gzipped, and the browser unpacks them.

    assemble.py WEB_DIR TEXTS_HPP PICTURE ICON REGULAR_TTF BOLD_TTF CORE_JS CORE_WASM OUT
"""
import base64
import gzip
import io
import re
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


def compact_js(text):
    """The script without its indentation, blank lines and comments: a fifth of its size, and
    nothing else changed. Lines inside a template literal that spans lines are kept as they
    are, being part of its text; a comment after code goes only where nothing before it could
    hold a "//" (no quote, no slash)."""
    lines, in_template = [], False
    for line in text.splitlines():
        if in_template:
            lines.append(line)
        else:
            code = line.strip()
            after = re.match(r"([^\"'`/]*?)\s+//", code)
            if after:
                code = after.group(1)
            if code and not code.startswith("//"):
                lines.append(code)
        in_template ^= len(re.findall(r"(?<!\\)`", line)) % 2 == 1
    return "\n".join(lines) + "\n"


def compact_css(text):
    """The style without its comments, indentation, blank lines and the blanks around its
    punctuation: a selector's own blanks (descendants) and a value's inner ones are kept."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = "\n".join(line.strip() for line in text.splitlines() if line.strip())
    text = re.sub(r"\s*([{};,>])\s*", r"\1", text)
    # A colon is followed by a blank only inside a declaration, never in a selector's pseudo-class.
    text = re.sub(r"([{;][-a-z]+):\s+", r"\1:", text)
    return text.replace(";}", "}") + "\n"


def b64(data):
    return base64.b64encode(data).decode("ascii")


def packed(data):
    """Gzipped as base64, fixed in time so that the same build gives the same page."""
    return b64(gzip.compress(data, compresslevel=9, mtime=0))


def main(web, texts, picture, icon, regular, bold, core_js, core_wasm, out):
    with open(f"{web}/page.html", encoding="utf-8") as f:
        html = f.read()
    unicodes = glyphs(texts, f"{web}/page.js", f"{web}/story.js")
    parts = {
        "@STYLE@": compact_css(open(f"{web}/page.css", encoding="utf-8").read()),
        # The story's own file first: page.js builds the page with it; the core's script last,
        # as it starts the page once the core is ready.
        "@SCRIPTS@": packed(("".join(compact_js(open(f"{web}/{name}", encoding="utf-8").read())
                                     for name in ("story.js", "page.js"))
                             + open(core_js, encoding="utf-8").read()).encode("utf-8")),
        "@FONT_REGULAR@": b64(woff2(regular, unicodes)),
        "@FONT_BOLD@": b64(woff2(bold, unicodes)),
        "@PICTURE@": b64(open(picture, "rb").read()),
        "@ICON@": b64(open(icon, "rb").read()),
        "@CORE_WASM@": packed(open(core_wasm, "rb").read()),
        "@SCRIPT_UNPACK@": compact_js(open(f"{web}/unpack.js", encoding="utf-8").read()),
    }
    for marker in parts:
        if marker not in html:
            sys.exit(f"assemble.py: {marker} is missing from page.html")
    # In one pass, so that no inlined part is searched for the markers.
    html = re.sub("|".join(parts), lambda found: parts[found.group(0)], html)
    with open(out, "w", encoding="utf-8") as f:
        f.write(html)


if __name__ == "__main__":
    if len(sys.argv) != 10:
        sys.exit(__doc__)
    main(*sys.argv[1:])
