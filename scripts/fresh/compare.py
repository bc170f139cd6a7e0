#!/usr/bin/env python3
"""Compares the windows rendered in two places, XWD file by XWD file, and writes each as PNG.

    compare.py EXPECTED_DIR ACTUAL_DIR

A window matches when every pixel does, or when the pixels that differ fit in a box no wider
than a caret (2 px) and no taller than a line of text: the story view's blinking caret.
Exit status 1 when a window does not match.
"""
import struct
import sys
from pathlib import Path

# The game's own PNG writer, beside its pictures.
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "window" / "images"))
from make_images import png  # noqa: E402

WINDOWS = ("main", "about", "help")
CARET_WIDTH, CARET_HEIGHT = 2, 20


def read_xwd(path):
    data = Path(path).read_bytes()
    fields = struct.unpack(">25I", data[:100])
    header_size, depth, width, height = fields[0], fields[3], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32 or depth != 24:
        raise SystemExit(f"{path}: {depth}-bit depth, {bits_per_pixel} bits a pixel: expected 24 in 32")
    start = header_size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width]
        rows.append([p & 0xFFFFFF for p in struct.unpack(f"{order}{width}I", line)])
    return width, height, rows


def write_png(path, rows):
    Path(path).write_bytes(png([[(p >> 16, (p >> 8) & 0xFF, p & 0xFF) for p in row] for row in rows]))


def compare(expected_dir, actual_dir, name):
    ew, eh, erows = read_xwd(Path(expected_dir) / f"{name}.xwd")
    aw, ah, arows = read_xwd(Path(actual_dir) / f"{name}.xwd")
    write_png(Path(expected_dir) / f"{name}.png", erows)
    write_png(Path(actual_dir) / f"{name}.png", arows)
    if (ew, eh) != (aw, ah):
        return False, f"{name}: {aw}x{ah}, expected {ew}x{eh}"
    differing = [(x, y) for y in range(eh) for x in range(ew) if erows[y][x] != arows[y][x]]
    if not differing:
        return True, f"{name}: {ew}x{eh}, every pixel the same"
    xs = [x for x, _ in differing]
    ys = [y for _, y in differing]
    box = (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
    caret = box[2] <= CARET_WIDTH and box[3] <= CARET_HEIGHT
    what = "the caret alone" if caret else "more than the caret"
    return caret, (f"{name}: {ew}x{eh}, {len(differing)} pixels differ in {box[2]}x{box[3]} at "
                   f"({box[0]},{box[1]}): {what}")


def main():
    expected_dir, actual_dir = sys.argv[1:3]
    ok = True
    for name in WINDOWS:
        same, line = compare(expected_dir, actual_dir, name)
        print(("match    " if same else "MISMATCH ") + line)
        ok = ok and same
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
