#!/usr/bin/env python3
"""Draws the skin library's pictures as 24-bit BMP files named skin_<id>.bmp.

Usage: skinart.py OUTPUT_DIR
The output depends on nothing but this code, so every build draws the same bytes.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when the build runs us

from canvas import write_if_changed  # noqa: E402
import scenes as s  # noqa: E402

# Button captions, in English like the language file the program ships. Where one pair serves
# several buttons, the caption fits each of its uses.
WIDE, MEDIUM, NARROW = (107, 21), (80, 21), (66, 21)
BUTTONS = {
    1005: (WIDE, "Trend Chart"),
    1009: (MEDIUM, "Connect"),        # site survey connect; apply-and-connect of the profile list
    1011: (NARROW, "Scan"),           # scan and rescan
    1014: (NARROW, "Delete"),
    1016: (NARROW, "Modify"),
    1018: (NARROW, "Add"),
    1020: (NARROW, "Apply"),
    1023: (MEDIUM, "OK"),             # save, adapter save and the Start of the WPS dialogs
    1026: (NARROW, "Select"),
    1028: (NARROW, "Edit"),
    1030: (NARROW, "Next"),
    1033: (NARROW, "Back"),
    1035: (NARROW, "Exit"),           # exit and cancel
    1038: (WIDE, "Activate Later"),
    1040: (WIDE, "Activate Now"),
    1042: (MEDIUM, "Connect"),
}

# Plain value areas (x, y, w, h) of the 585 x 307 page pictures.
FULL = [(10, 34, 565, 263)]
PAGE_AREAS = {
    1004: [(10, 34, 278, 190), (297, 34, 278, 190), (10, 232, 565, 65)],   # link info
    1008: [(10, 34, 565, 170), (10, 212, 565, 85)],                      # site survey
    1013: [(10, 34, 565, 150), (10, 192, 565, 105)],                     # profile
    1022: FULL,                                                          # adapter
    1025: [(10, 34, 565, 120), (10, 162, 565, 135)],                     # wizard, add profile
    1032: FULL,                                                          # wizard security
    1051: [(10, 34, 565, 205), (10, 247, 565, 50)],                      # wizard confirm
    1054: [(10, 34, 565, 130), (10, 172, 565, 125)],                     # wizard, ad hoc
}

HELP_ICON_Y = 12


def pictures():
    """Every picture of the library by resource id."""
    table = {}
    for tab, rid in enumerate((1000, 1001, 1002, 1003)):
        table[rid] = lambda tab=tab: s.window_background(tab)
    table[1100] = lambda: s.window_background(None)
    for rid, areas in PAGE_AREAS.items():
        table[rid] = lambda areas=areas: s.panel(585, 307, areas)
    table[1037] = s.activation_page
    table[1048] = s.about_box
    table[1053] = s.dialog_panel
    table[1101] = s.chart_background
    for rid, ((w, h), caption) in BUTTONS.items():
        table[rid] = lambda w=w, h=h, caption=caption: s.button(w, h, caption, False)
        table[rid + 1] = lambda w=w, h=h, caption=caption: s.button(w, h, caption, True)
    table[1044] = lambda: s.round_icon("i", True, HELP_ICON_Y)
    table[1045] = lambda: s.round_icon("?", True, HELP_ICON_Y)
    table[1046] = lambda: s.round_icon("i", False, HELP_ICON_Y)
    table[1047] = lambda: s.round_icon("?", False, HELP_ICON_Y)
    table[1049] = lambda: s.close_button(False)
    table[1050] = lambda: s.close_button(True)
    table[1007] = lambda: s.bar_segment(True)
    table[1052] = lambda: s.bar_segment(False)
    table[315] = s.bullet
    table[316] = s.header_picture
    table[317] = s.list_images
    table[318] = s.progress_fill
    table[319] = s.progress_frame
    return table


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for rid, paint in sorted(pictures().items()):
        data = paint().bmp()
        write_if_changed(os.path.join(out, "skin_%d.bmp" % rid), data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
