#!/usr/bin/env python3
"""Draws the easy setup connection list's image strip as bitmap_171.bmp: four 32 x 32 images
side by side (connected, not connected, shared, chosen), 24-bit, magenta where transparent.

Usage: stripart.py OUTPUT_DIR
The output depends on nothing but this code, so every build draws the same bytes.
"""

import os
import struct
import sys

SIZE = 32
COUNT = 4
MAGENTA = (255, 0, 255)
# Screen colour and stand colour of each image.
LOOKS = [((40, 160, 60), (60, 60, 60)), ((150, 150, 150), (60, 60, 60)),
         ((40, 90, 200), (60, 60, 60)), ((230, 170, 30), (60, 60, 60))]


def pixel(image, x, y):
    screen, stand = LOOKS[image]
    if 4 <= x < 28 and 4 <= y < 22:
        edge = x in (4, 27) or y in (4, 21)
        return (30, 30, 30) if edge else screen
    if 13 <= x < 19 and 22 <= y < 26:
        return stand
    if 8 <= x < 24 and 26 <= y < 28:
        return stand
    return MAGENTA


def bmp():
    width, height = SIZE * COUNT, SIZE
    row = width * 3
    pad = (4 - row % 4) % 4
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x // SIZE, x % SIZE, y)
            line += bytes((b, g, r))
        rows.append(bytes(line) + b"\0" * pad)
    pixels = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    data = bmp()
    path = os.path.join(argv[1], "bitmap_171.bmp")
    if not os.path.exists(path) or open(path, "rb").read() != data:
        with open(path, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
