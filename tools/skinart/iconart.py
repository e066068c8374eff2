#!/usr/bin/env python3
"""Draws the adapter view's icons as icon files named icon_<id>.ico (16 x 16 and 32 x 32).

Usage: iconart.py OUTPUT_DIR
The output depends on nothing but this code, so every build draws the same bytes.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when the build runs us

from canvas import write_if_changed  # noqa: E402
from ico import ico  # noqa: E402
from icons import ICONS, icon_canvases  # noqa: E402


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for rid in sorted(ICONS):
        data = ico(icon_canvases(rid))
        write_if_changed(os.path.join(out, "icon_%d.ico" % rid), data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
