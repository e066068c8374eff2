#!/usr/bin/env python3
"""Writes the button pictures of the skin control tests: make_test_pictures.py <dir>.

Both pictures are 66 x 21 pixels. Every pixel tells where it came from: red = 3x + 1,
green = 10y + 1, and blue tells the picture (0x30 normal, 0xD0 hover), so a test reads from a
painted pixel which picture was copied and from where.
"""
import os
import struct
import sys

WIDTH, HEIGHT = 66, 21
PICTURES = {"test_button_normal.bmp": 0x30, "test_button_hover.bmp": 0xD0}


def bmp(blue):
    row_size = (WIDTH * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(HEIGHT)):  # bottom-up rows
        row = bytearray()
        for x in range(WIDTH):
            row += bytes((blue, 10 * y + 1, 3 * x + 1))  # B, G, R
        row += bytes(row_size - len(row))
        pixels += row
    header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset) + header + pixels


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, blue in PICTURES.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bmp(blue))


if __name__ == "__main__":
    main()
