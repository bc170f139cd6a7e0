#!/usr/bin/env python3
"""Draws the game's pictures: the window icon, the dialogs' picture and the menu icons.

Run it from anywhere: make_images.py [FOLDER]. It writes next to itself, or into FOLDER. It
uses only the standard library and writes the same bytes on every run:

  brindlecove.ico           16x16 in 16 colours and 32x32 in true colour, for the windows
  picture.bmp               53x77 true colour, the balcony at dawn for the About and Help dialogs
  picture.png               the same picture for the web page
  brindlecove.svg           the icon as a scalable picture
  hicolor/<N>x<N>/apps/brindlecove.png  the icon as PNG for the desktop menu

The icons get the application id for a name when they are installed, as the SVG does.
Other scripts that write a PNG import png() from here.

The icon is the hero's tape recorder. Shapes are drawn in a 64 x 64 design square,
rasterised with hard edges on a fine grid of samples and then averaged down to pixels.
"""

import math
import os
import struct
import sys
import zlib

PNG_SIZES = (16, 32, 48, 64, 128, 256)

# Colours of the tape recorder.
OUTLINE = (42, 30, 24)
BODY = (217, 118, 43)
BODY_LIGHT = (240, 160, 90)
BODY_SHADE = (168, 86, 28)
WINDOW = (52, 64, 76)
REEL = (236, 235, 228)
HUB = (28, 34, 48)
TAPE = (106, 66, 38)
KEY = (200, 200, 192)
RED = (208, 40, 40)

# The recorder in the 64 x 64 design square, back to front.
# ("rect", x0, y0, x1, y1, corner radius, colour), ("circle", cx, cy, r, colour).
RECORDER = [
    ("rect", 18, 4, 46, 9, 2.5, OUTLINE),  # handle bar
    ("rect", 18, 4, 23, 18, 2.5, OUTLINE),  # handle posts
    ("rect", 41, 4, 46, 18, 2.5, OUTLINE),
    ("rect", 8, 50, 17, 59, 1.5, OUTLINE),  # feet
    ("rect", 47, 50, 56, 59, 1.5, OUTLINE),
    ("rect", 3, 14, 61, 55, 6, OUTLINE),
    ("rect", 5, 16, 59, 53, 4.5, BODY),
    ("rect", 5, 47, 59, 53, 4.5, BODY_SHADE),
    ("rect", 5, 46, 59, 49, 0, BODY),
    ("rect", 7, 17.5, 57, 20.5, 1.5, BODY_LIGHT),
    ("rect", 10, 22, 54, 40, 3, OUTLINE),
    ("rect", 12, 24, 52, 38, 1.5, WINDOW),
    ("rect", 21, 34.5, 43, 36.5, 0, TAPE),
    ("circle", 21, 30, 6.5, REEL),
    ("circle", 43, 30, 6.5, REEL),
    ("circle", 21, 30, 2.5, HUB),
    ("circle", 43, 30, 2.5, HUB),
    ("rect", 10, 42, 17, 49, 1.5, OUTLINE),  # piano keys; the red one records
    ("rect", 18, 42, 25, 49, 1.5, OUTLINE),
    ("rect", 26, 42, 33, 49, 1.5, OUTLINE),
    ("rect", 11.5, 43.5, 15.5, 47.5, 0.8, KEY),
    ("rect", 19.5, 43.5, 23.5, 47.5, 0.8, KEY),
    ("rect", 27.5, 43.5, 31.5, 47.5, 0.8, RED),
    ("rect", 37, 42.5, 54, 44.5, 1, OUTLINE),  # speaker grille
    ("rect", 37, 46.5, 54, 48.5, 1, OUTLINE),
]

# The toolkit ignores the transparency mask of a true-colour icon image, so the 32 x 32 image
# of the window icon is a whole square: the recorder against the sky at dawn.
DAWN_TILE = [("vgrad", 0, 0, 64, 64, [(0, (40, 48, 100)), (36, (120, 80, 140)), (64, (236, 150, 116))])]

# The 16 x 16 icon, drawn pixel by pixel: shapes this small only blur.
PIXELS_16 = [
    "................",
    "....oooooooo....",
    "....oo....oo....",
    ".oooooooooooooo.",
    ".obbbbbbbbbbbbo.",
    ".obwwwwwwwwwwbo.",
    ".obwwrwwwwrwwbo.",
    ".obwrhrttrhrwbo.",
    ".obwwrwwwwrwwbo.",
    ".obwwwwwwwwwwbo.",
    ".obbbbbbbbbbbbo.",
    ".obkbkbRbbooobo.",
    ".osssssssssssso.",
    ".oooooooooooooo.",
    "..ooo......ooo..",
    "................",
]
PIXEL_COLOURS = {
    "o": OUTLINE,
    "b": BODY,
    "s": BODY_SHADE,
    "w": WINDOW,
    "r": REEL,
    "h": HUB,
    "t": TAPE,
    "k": KEY,
    "R": RED,
}
# The 16-colour palette of the small icon: the recorder's colours, then greys to fill it up.
PALETTE_16 = [(0, 0, 0), OUTLINE, BODY, BODY_SHADE, WINDOW, REEL, HUB, TAPE, KEY, RED]
PALETTE_16 += [(g, g, g) for g in (32, 64, 96, 128, 160, 255)]

# The dialogs' picture: the recorder on the balcony rail at dawn, a beer bottle beside it.
SKY = [(0, (29, 36, 80)), (20, (98, 70, 122)), (36, (224, 128, 106)), (50, (248, 192, 112))]
SUN = (255, 226, 150)
GLOW = (244, 176, 122)
TOWN = (58, 48, 80)
TOWN_NEAR = (42, 36, 64)
LIT = (248, 216, 120)
RAIL = (44, 44, 52)
SLAB = (128, 120, 112)
GLASS = (122, 74, 20)
GLASS_LIGHT = (176, 118, 48)
LABEL = (232, 220, 176)
CAP = (192, 192, 192)


def picture_shapes():
    shapes = [("vgrad", 0, 0, 53, 77, SKY), ("circle", 46, 34, 9, GLOW), ("circle", 46, 34, 6, SUN)]
    for x0, x1, top in ((0, 9, 36), (9, 15, 41), (15, 24, 33), (27, 35, 39), (35, 41, 31), (41, 53, 39)):
        shapes.append(("rect", x0, top, x1, 77, 0, TOWN))
    for x, y in ((2, 39), (5, 42), (18, 36), (21, 40), (18, 44), (37, 34), (37, 38), (39, 42), (45, 42), (49, 45)):
        shapes.append(("rect", x, y, x + 1.5, y + 2, 0, LIT))
    shapes.append(("rect", 0, 48, 53, 77, 0, TOWN_NEAR))
    shapes.append(("rect", 0, 52, 53, 55, 0.8, RAIL))
    for x in range(2, 53, 5):
        shapes.append(("rect", x, 55, x + 1.3, 72, 0, RAIL))
    shapes.append(("rect", 0, 72, 53, 77, 0, SLAB))
    scale = 0.4
    shapes += [transformed(s, 3, 52 - 59 * scale, scale) for s in RECORDER]
    shapes += [
        ("rect", 40.6, 44, 44.4, 46, 0.6, CAP),
        ("rect", 41, 45.5, 44, 55, 0.8, GLASS),
        ("poly", [(41, 53), (44, 53), (46.5, 58), (38.5, 58)], GLASS),
        ("rect", 38.5, 57, 46.5, 72, 1.2, GLASS),
        ("rect", 39.5, 57, 40.7, 70, 0.6, GLASS_LIGHT),
        ("rect", 38.5, 61, 46.5, 66, 0, LABEL),
        ("rect", 38.5, 62.5, 46.5, 63.5, 0, RED),
    ]
    return shapes


def transformed(shape, dx, dy, k):
    kind = shape[0]
    if kind == "rect":
        _, x0, y0, x1, y1, r, colour = shape
        return ("rect", dx + x0 * k, dy + y0 * k, dx + x1 * k, dy + y1 * k, r * k, colour)
    _, cx, cy, r, colour = shape
    return ("circle", dx + cx * k, dy + cy * k, r * k, colour)


# ---- Rasterising -------------------------------------------------------------------------


def spans(shape, y):
    """The runs [xa, xb) that the shape covers on the horizontal line at height y."""
    kind = shape[0]
    if kind in ("rect", "vgrad"):
        x0, y0, x1, y1 = shape[1:5]
        if not y0 <= y < y1:
            return []
        r = shape[5] if kind == "rect" else 0
        d = max(y0 + r - y, y - (y1 - r), 0)
        inset = r - math.sqrt(max(r * r - d * d, 0)) if d > 0 else 0
        return [(x0 + inset, x1 - inset)]
    if kind == "circle":
        _, cx, cy, r, _ = shape
        if abs(y - cy) >= r:
            return []
        half = math.sqrt(r * r - (y - cy) ** 2)
        return [(cx - half, cx + half)]
    points = shape[1]
    xs = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay <= y < by) or (by <= y < ay):
            xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
    xs.sort()
    return list(zip(xs[0::2], xs[1::2]))


def colour_at(shape, y):
    if shape[0] != "vgrad":
        return shape[-1]
    stops = shape[5]
    for (ya, ca), (yb, cb) in zip(stops, stops[1:]):
        if y < yb:
            t = max(0.0, (y - ya) / (yb - ya))
            return tuple(round(a + (b - a) * t) for a, b in zip(ca, cb))
    return stops[-1][1]


def rasterise(shapes, width, height, units_per_pixel, fine=8):
    """Returns rows of (r, g, b, a) pixels; each pixel averages fine x fine hard-edged samples."""
    sw, sh = width * fine, height * fine
    planes = [bytearray(sw * sh) for _ in range(4)]
    step = units_per_pixel / fine
    for shape in shapes:
        for j in range(sh):
            y = (j + 0.5) * step
            colour = colour_at(shape, y)
            for xa, xb in spans(shape, y):
                i0 = max(0, math.ceil(xa / step - 0.5))
                i1 = min(sw, math.ceil(xb / step - 0.5))
                if i1 <= i0:
                    continue
                for plane, value in zip(planes, colour + (1,)):
                    plane[j * sw + i0 : j * sw + i1] = bytes([value]) * (i1 - i0)
    red, green, blue, alpha = planes
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            total = [0, 0, 0, 0]
            for j in range(py * fine, (py + 1) * fine):
                base = j * sw + px * fine
                for i in range(base, base + fine):
                    if alpha[i]:
                        total[0] += red[i]
                        total[1] += green[i]
                        total[2] += blue[i]
                        total[3] += 1
            n = total[3]
            if n == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(total[0] / n), round(total[1] / n), round(total[2] / n),
                            round(255 * n / (fine * fine))))
        rows.append(row)
    return rows


def recorder_pixels(size):
    if size == 16:
        return [[PIXEL_COLOURS[c] + (255,) if c in PIXEL_COLOURS else (0, 0, 0, 0) for c in line]
                for line in PIXELS_16]
    return rasterise(RECORDER, size, size, 64 / size)


# ---- File formats ------------------------------------------------------------------------


def png(rows):
    """Rows of (r, g, b, a) or (r, g, b) pixels as a PNG; opaque pixels are stored without alpha."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    height, width = len(rows), len(rows[0])
    opaque = all(len(pixel) == 3 or pixel[3] == 255 for row in rows for pixel in row)
    channels, colour_type = (3, 2) if opaque else (4, 6)
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel[:channels]) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def bitmap_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835,
                       colours, 0)


def and_mask(rows):
    """One bit per pixel, set where the icon is transparent; rows bottom-up."""
    out = b""
    for row in reversed(rows):
        bits = 0
        for pixel in row:
            bits = bits << 1 | (pixel[3] < 128)
        out += padded(bits.to_bytes(len(row) // 8, "big"))
    return out


def icon_image_4bit(rows):
    index = {colour: i for i, colour in enumerate(PALETTE_16)}
    pixels = b""
    for row in reversed(rows):
        nibbles = [index[p[:3]] if p[3] >= 128 else 0 for p in row]
        pixels += padded(bytes(a << 4 | b for a, b in zip(nibbles[0::2], nibbles[1::2])))
    mask = and_mask(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE_16)
    size = len(rows)
    return bitmap_header(size, 2 * size, 4, len(pixels) + len(mask), 16) + palette + pixels + mask


def icon_image_24bit(rows):
    pixels = b""
    for row in reversed(rows):
        pixels += padded(bytes(v for r, g, b, a in row for v in ((b, g, r) if a >= 128 else (0, 0, 0))))
    mask = and_mask(rows)
    size = len(rows)
    return bitmap_header(size, 2 * size, 24, len(pixels) + len(mask), 0) + pixels + mask


def ico(images):
    """images: (size, colour count or 0, bits per pixel, DIB bytes)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, colours, bits, data in images:
        out += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b"".join(data for *_, data in images)


def bmp(rows):
    height, width = len(rows), len(rows[0])
    pixels = b"".join(padded(bytes(v for r, g, b, _ in row for v in (b, g, r))) for row in reversed(rows))
    header = bitmap_header(width, height, 24, len(pixels), 0)
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + pixels


def svg(shapes):
    def fill(colour):
        return "#%02x%02x%02x" % colour

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
             "  <title>Brindlecove: the tape recorder</title>"]
    for shape in shapes:
        if shape[0] == "rect":
            _, x0, y0, x1, y1, r, colour = shape
            corner = ' rx="%g"' % r if r else ""
            lines.append('  <rect x="%g" y="%g" width="%g" height="%g"%s fill="%s"/>'
                         % (x0, y0, x1 - x0, y1 - y0, corner, fill(colour)))
        else:
            _, cx, cy, r, colour = shape
            lines.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, fill(colour)))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def write(folder, name, data):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def main():
    if len(sys.argv) > 2:
        sys.exit("usage: make_images.py [FOLDER]")
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    icons = {size: recorder_pixels(size) for size in PNG_SIZES}
    tile = rasterise(DAWN_TILE + RECORDER, 32, 32, 2)
    write(folder, "brindlecove.ico", ico([(16, 16, 4, icon_image_4bit(icons[16])),
                                         (32, 0, 24, icon_image_24bit(tile))]))
    picture = rasterise(picture_shapes(), 53, 77, 1)
    write(folder, "picture.bmp", bmp(picture))
    write(folder, "picture.png", png(picture))
    write(folder, "brindlecove.svg", svg(RECORDER))
    for size, rows in icons.items():
        write(folder, "hicolor/%dx%d/apps/brindlecove.png" % (size, size), png(rows))


if __name__ == "__main__":
    main()
