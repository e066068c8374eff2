#!/usr/bin/env python3
"""Draws the sharing tab's row icons as one strip, bitmap_170.bmp: four 16 x 16 pictures on
white (the image list's mask colour), in image-list order: connected, not connected, shared,
chosen public connection.

Usage: sharing_icons.py OUTPUT_DIR
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when the build runs us

from canvas import Canvas, write_if_changed  # noqa: E402

SIZE = 16
SCREEN = (40, 80, 150)
FRAME = (30, 30, 30)
GREEN = (30, 150, 50)
RED = (200, 30, 30)
BLUE = (30, 90, 210)
GOLD = (230, 170, 20)


def network(canvas, x, colour):
    """A small monitor whose screen shows the state's colour, on a stand."""
    canvas.fill(x + 2, 2, 12, 9, FRAME)
    canvas.fill(x + 3, 3, 10, 7, colour)
    canvas.fill(x + 7, 11, 2, 2, FRAME)
    canvas.fill(x + 4, 13, 8, 2, FRAME)


def draw():
    strip = Canvas(4 * SIZE, SIZE)
    network(strip, 0, GREEN)
    network(strip, SIZE, SCREEN)
    for i in range(6):  # a red cross over the screen: not connected
        strip.put(SIZE + 5 + i, 4 + i, RED)
        strip.put(SIZE + 10 - i, 4 + i, RED)
    network(strip, 2 * SIZE, BLUE)
    strip.fill(2 * SIZE + 10, 9, 6, 6, GREEN)  # the sharing hand, as a corner block
    network(strip, 3 * SIZE, GOLD)
    for i in range(3):  # a check mark: the chosen public side
        strip.put(3 * SIZE + 5 + i, 6 + i, FRAME)
    for i in range(4):
        strip.put(3 * SIZE + 8 + i, 7 - i, FRAME)
    return strip


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    write_if_changed(os.path.join(argv[1], "bitmap_170.bmp"), draw().bmp())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
