#!/usr/bin/env python3
"""Draws the easy setup connection list's image strip as bitmap_171.bmp: four 32 x 32 images
side by side (connected, not connected, shared, chosen), magenta where transparent.

Usage: stripart.py OUTPUT_DIR
The output depends on nothing but this code, so every build draws the same bytes.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when the build runs us

from canvas import Canvas, write_if_changed  # noqa: E402

SIZE = 32
MAGENTA = (255, 0, 255)
EDGE = (30, 30, 30)
STAND = (60, 60, 60)
# The screen colour of each image, in image-list order.
SCREENS = [(40, 160, 60), (150, 150, 150), (40, 90, 200), (230, 170, 30)]


def strip():
    c = Canvas(SIZE * len(SCREENS), SIZE, MAGENTA)
    for index, screen in enumerate(SCREENS):
        x = index * SIZE
        c.fill(x + 4, 4, 24, 18, screen)
        c.frame(x + 4, 4, 24, 18, EDGE)
        c.fill(x + 13, 22, 6, 4, STAND)
        c.fill(x + 8, 26, 16, 2, STAND)
    return c


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    write_if_changed(os.path.join(argv[1], "bitmap_171.bmp"), strip().bmp())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
