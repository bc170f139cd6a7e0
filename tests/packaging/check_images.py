#!/usr/bin/env python3
"""Checks the committed pictures: the generator still makes them byte for byte, and the window
icon and the dialogs' picture have the layout the windows were drawn for."""

import filecmp
import os
import struct
import subprocess
import sys
import tempfile

images = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def committed_matches_generator():
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, os.path.join(images, "make_images.py"), fresh], check=True)
        for folder, _, names in os.walk(fresh):
            for name in names:
                made = os.path.join(folder, name)
                kept = os.path.join(images, os.path.relpath(made, fresh))
                check(os.path.exists(kept) and filecmp.cmp(made, kept, shallow=False),
                      "%s differs from what make_images.py writes" % os.path.relpath(made, fresh))


def dib_header(data, offset):
    return struct.unpack_from("<IiiHHIIiiII", data, offset)


def icon_layout():
    data = open(os.path.join(images, "brindlecove.ico"), "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data)
    check((reserved, kind, count) == (0, 1, 2), "the icon holds %d images, not 2" % count)
    # (size, colour count in the directory, bits per pixel, palette entries)
    wanted = [(16, 16, 4, 16), (32, 0, 24, 0)]
    for i, (size, colours, bits, palette) in enumerate(wanted[:count]):
        w, h, ncol, _, planes, bpp, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        check((w, h, ncol, planes, bpp) == (size, size, colours, 1, bits),
              "icon image %d: %dx%d, %d colours, %d bpp" % (i, w, h, ncol, bpp))
        hsize, dw, dh, _, dbits, compression = dib_header(data, offset)[:6]
        check((hsize, dw, dh, dbits, compression) == (40, size, 2 * size, bits, 0),
              "icon image %d: its bitmap header says %dx%d at %d bpp" % (i, dw, dh // 2, dbits))
        row = lambda bits_per_pixel: (size * bits_per_pixel + 31) // 32 * 4
        # colour bits plus the one-bit transparency mask, both padded to whole 4-byte rows
        expected = 40 + 4 * palette + size * row(bits) + size * row(1)
        check(length == expected and offset + length <= len(data),
              "icon image %d is %d bytes, expected %d" % (i, length, expected))


def picture_layout():
    data = open(os.path.join(images, "picture.bmp"), "rb").read()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data)
    hsize, w, h, _, bits, compression = dib_header(data, 14)[:6]
    check(magic == b"BM" and size == len(data), "picture.bmp is not a whole bitmap file")
    check((w, h, bits, compression) == (53, 77, 24, 0),
          "picture.bmp is %dx%d at %d bpp, compression %d" % (w, h, bits, compression))
    check(offset + 77 * ((53 * 3 + 3) // 4 * 4) == len(data), "picture.bmp has the wrong pixel count")


committed_matches_generator()
icon_layout()
picture_layout()
for message in failures:
    print("FAIL:", message)
sys.exit(1 if failures else 0)
