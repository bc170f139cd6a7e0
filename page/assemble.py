#!/usr/bin/env python3
"""Writes the page's shell, the HTML into which emscripten puts the compiled core: page.html
with its style, its scripts (story.js and page.js), the two fonts (subset to what Russian and
English text needs, as WOFF2), the picture and the icon inlined, so that the page is one file
that asks for nothing.

    assemble.py WEB_DIR PICTURE ICON REGULAR_TTF BOLD_TTF OUT
"""
import base64
import io
import re
import sys

from fontTools import subset

# What the game's texts are written with: ASCII, the Russian alphabet with Ё, «», the dashes,
# the ellipsis and the number sign.
UNICODES = "U+0020-007E,U+00A0,U+00AB,U+00BB,U+0401,U+0410-044F,U+0451,U+2013-2014,U+2026,U+2116"


def woff2(ttf):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # the font's licence travels with it
    options.hinting = False  # half the size; browsers draw these faces well unhinted
    font = subset.load_font(ttf, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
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


def main(web, picture, icon, regular, bold, out):
    with open(f"{web}/page.html", encoding="utf-8") as f:
        html = f.read()
    parts = {
        "@STYLE@": compact_css(open(f"{web}/page.css", encoding="utf-8").read()),
        # The story's own file first: page.js builds the page with it.
        "@SCRIPT_PAGE@": "".join(compact_js(open(f"{web}/{name}", encoding="utf-8").read())
                                 for name in ("story.js", "page.js")),
        "@FONT_REGULAR@": b64(woff2(regular)),
        "@FONT_BOLD@": b64(woff2(bold)),
        "@PICTURE@": b64(open(picture, "rb").read()),
        "@ICON@": b64(open(icon, "rb").read()),
    }
    for marker, text in parts.items():
        if marker not in html:
            sys.exit(f"assemble.py: {marker} is missing from page.html")
        html = html.replace(marker, text)
    with open(out, "w", encoding="utf-8") as f:
        f.write(html)


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
