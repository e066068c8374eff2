"""What each skin picture looks like. All geometry is in pixels.

The main-window places follow the skinned main window's template (500 x 230 dialog units at
6 x 16 pixels per 4 x 8 units): tab captions, help and about icons, the page frame where
the pages show, and the bottom text line. Areas where the programs paint text or values
stay plain.
"""

from canvas import Canvas, blend
from glyphs import draw_centred, draw_text

NAVY_TOP, NAVY_BOTTOM = (22, 44, 78), (38, 74, 122)
SIDE_TOP, SIDE_BOTTOM = (228, 234, 242), (206, 216, 229)
PANEL, PANEL_EDGE = (244, 246, 249), (188, 200, 216)
VALUE_AREA, VALUE_EDGE = (253, 253, 253), (206, 214, 226)
BAND_TOP, BAND_BOTTOM = (58, 92, 138), (36, 64, 104)
TAB_ON_TOP, TAB_ON_BOTTOM = (64, 140, 216), (36, 64, 104)
TAB_OFF_TOP, TAB_OFF_BOTTOM = (226, 233, 242), (190, 204, 222)
TAB_OFF_EDGE = (150, 168, 192)
BUTTON = ((84, 124, 176), (46, 82, 130), (30, 54, 90))
BUTTON_HOVER = ((252, 178, 72), (222, 130, 34), (168, 90, 12))
BLUE, ORANGE, GREEN, WHITE = (46, 112, 192), (232, 140, 30), (60, 170, 80), (255, 255, 255)
SLATE = (80, 100, 121)

WINDOW_W, WINDOW_H = 750, 460
HEADER_H = 112
TAB_X, TAB_Y, TAB_W, TAB_H = (252, 376, 501, 627), 48, 123, 64
FRAME_X, FRAME_Y, FRAME_H = 158, 116, 318
BAND_H = 24
BOTTOM_Y = FRAME_Y + FRAME_H


def header_colour(y):
    return blend(NAVY_TOP, NAVY_BOTTOM, y / (HEADER_H - 1))


def wave_mark(c, cx, cy, colour, scale=1):
    """Our radio mark: a dot under three widening arcs."""
    c.disc(cx, cy, 2 * scale, colour)
    for step in (1, 2, 3):
        c.arc_up(cx, cy, (4 + 5 * step) * scale, colour, 2 * scale)


def window_background(selected_tab):
    """750 x 460 main-window picture; selected_tab 0-3, or None for the wizard picture."""
    c = Canvas(WINDOW_W, WINDOW_H)
    c.gradient(0, 0, WINDOW_W, WINDOW_H, SIDE_TOP, SIDE_BOTTOM)
    c.gradient(0, 0, WINDOW_W, HEADER_H, NAVY_TOP, NAVY_BOTTOM)
    draw_text(c, 20, 14, "T-914v3", WHITE, scale=3)
    draw_text(c, 22, 62, "Wireless Utility", (196, 212, 234), scale=2)
    wave_mark(c, 214, 100, (120, 160, 214))
    for index, x in enumerate(TAB_X):
        on = index == selected_tab
        top, bottom = (TAB_ON_TOP, BAND_TOP) if on else (TAB_OFF_TOP, TAB_OFF_BOTTOM)
        c.rounded(x + 2, TAB_Y, TAB_W - 4, TAB_H + 10, 8, top, None if on else TAB_OFF_EDGE, bottom)
        if on:
            c.fill(x + 12, TAB_Y + 3, TAB_W - 24, 2, (150, 200, 250))
    # Strip under the tabs, joining the selected tab to the page's title band.
    c.gradient(0, HEADER_H, WINDOW_W, FRAME_Y - HEADER_H, BAND_TOP, BAND_TOP)
    # Left side: a large, quiet radio mark.
    wave_mark(c, 78, 300, (192, 204, 220), scale=3)
    # Page frame: title band, then the plain panel the pages draw on.
    frame_w = WINDOW_W - FRAME_X
    c.fill(FRAME_X, FRAME_Y, frame_w, FRAME_H, PANEL)
    c.gradient(FRAME_X, FRAME_Y, frame_w, BAND_H, BAND_TOP, BAND_BOTTOM)
    c.fill(FRAME_X - 1, FRAME_Y, 1, FRAME_H, PANEL_EDGE)
    c.fill(FRAME_X - 1, BOTTOM_Y - 1, frame_w + 1, 1, PANEL_EDGE)
    c.gradient(0, BOTTOM_Y, WINDOW_W, WINDOW_H - BOTTOM_Y, (220, 227, 236), (204, 213, 225))
    c.fill(0, BOTTOM_Y, WINDOW_W, 1, (176, 188, 204))
    return c


def panel(w, h, areas=(), band=BAND_H):
    """A page picture: title band and plain value areas on the panel colour."""
    c = Canvas(w, h, PANEL)
    c.gradient(0, 0, w, band, BAND_TOP, BAND_BOTTOM)
    c.frame(0, 0, w, h, PANEL_EDGE)
    for x, y, aw, ah in areas:
        c.rounded(x, y, aw, ah, 5, VALUE_AREA, VALUE_EDGE)
    return c


def activation_page():
    c = panel(595, 317, [(150, 60, 425, 200)])
    c.disc(78, 150, 44, GREEN)
    c.disc(78, 150, 38, (84, 196, 104))
    c.line(56, 150, 72, 168, WHITE, 6)
    c.line(72, 168, 102, 130, WHITE, 6)
    return c


def about_box():
    c = Canvas(386, 278, PANEL)
    c.gradient(0, 0, 386, 70, NAVY_TOP, NAVY_BOTTOM)
    draw_text(c, 16, 10, "T-914v3", WHITE, scale=3)
    draw_text(c, 18, 48, "Wireless Utility", (196, 212, 234), scale=1)
    wave_mark(c, 330, 56, (120, 160, 214))
    c.rounded(12, 84, 362, 180, 6, VALUE_AREA, VALUE_EDGE)
    c.frame(0, 0, 386, 278, PANEL_EDGE)
    return c


def dialog_panel():
    """Background of the data-rate dialog and of the modal WPS dialogs."""
    c = Canvas(540, 317, PANEL)
    c.gradient(0, 0, 540, 30, NAVY_TOP, NAVY_BOTTOM)
    c.rounded(10, 40, 520, 266, 6, VALUE_AREA, VALUE_EDGE)
    c.frame(0, 0, 540, 317, PANEL_EDGE)
    return c


def chart_background():
    c = Canvas(208, 114, (14, 26, 38))
    for x in range(0, 208, 16):
        c.fill(x, 0, 1, 114, (30, 56, 74))
    for y in range(0, 114, 16):
        c.fill(0, y, 208, 1, (30, 56, 74))
    c.frame(0, 0, 208, 114, (80, 110, 140))
    return c


def button(w, h, caption, hover):
    top, bottom, edge = BUTTON_HOVER if hover else BUTTON
    c = Canvas(w, h, PANEL)
    c.rounded(0, 0, w, h, 5, top, edge, bottom)
    c.fill(4, 1, w - 8, 1, blend(top, WHITE, 0.45))
    draw_centred(c, 0, 0, w, h, caption, WHITE)
    return c


def round_icon(symbol, hover, top_y):
    """27 x 31 header icon (about, help) over the header gradient at its place."""
    c = Canvas(27, 31)
    for y in range(31):
        c.fill(0, y, 27, 1, header_colour(top_y + y))
    c.disc(13, 15, 12, (250, 198, 120) if hover else (120, 160, 214))
    c.disc(13, 15, 10, ORANGE if hover else BLUE)
    draw_centred(c, 0, 1, 27, 31, symbol, WHITE, scale=2)
    return c


def close_button(hover):
    c = Canvas(20, 20, NAVY_TOP)
    c.rounded(0, 0, 20, 20, 4, (236, 96, 76) if hover else (196, 64, 52), (120, 30, 24))
    c.line(6, 6, 13, 13, WHITE, 2)
    c.line(13, 6, 6, 13, WHITE, 2)
    return c


def bar_segment(lit):
    c = Canvas(9, 9, PANEL)
    fill, edge = ((84, 204, 104), (40, 140, 60)) if lit else ((206, 211, 218), (164, 170, 180))
    c.rounded(0, 0, 9, 9, 2, fill, edge)
    c.fill(2, 2, 5, 1, blend(fill, WHITE, 0.5))
    return c


def bullet():
    c = Canvas(10, 9, PANEL)
    for y in range(9):
        c.fill(3, y, 5 - abs(y - 4), 1, BLUE)
    return c


def header_picture():
    c = Canvas(10, 10, (230, 234, 240))
    for i, height in enumerate((3, 6, 9)):
        c.fill(1 + 3 * i, 10 - height, 2, height, BLUE)
    return c


def _tower(c, x):
    c.fill(x + 10, 8, 2, 12, (70, 84, 104))
    c.line(x + 7, 19, x + 10, 10, (70, 84, 104))
    c.line(x + 14, 19, x + 11, 10, (70, 84, 104))
    c.disc(x + 11, 7, 1, BLUE)
    for r in (4, 7):
        c.arc_up(x + 11, 9, r, BLUE, 1)


def _peers(c, x):
    for px in (x + 2, x + 14):
        c.fill(px, 7, 10, 8, (70, 84, 104))
        c.fill(px + 1, 8, 8, 6, (120, 176, 232))
        c.fill(px + 3, 16, 4, 2, (70, 84, 104))
    c.fill(x + 12, 10, 2, 1, ORANGE)


def _padlock(c, x):
    c.ring(x + 34, 10, 3, (120, 90, 20))
    c.fill(x + 30, 11, 9, 8, ORANGE)
    c.fill(x + 34, 13, 1, 3, (120, 60, 10))


def list_images():
    """Strip of 45-pixel images on white, the lists' mask colour: infrastructure open,
    infrastructure secured, ad hoc open, ad hoc secured, then both kinds with WPS."""
    c = Canvas(271, 22, WHITE)
    for index in range(6):
        x = index * 45
        (_tower if index in (0, 1, 4) else _peers)(c, x)
        if index in (1, 3):
            _padlock(c, x)
        if index in (4, 5):
            c.disc(x + 35, 14, 4, GREEN)
    return c


def progress_fill():
    c = Canvas(338, 12)
    c.gradient(0, 0, 338, 12, (110, 212, 128), (40, 150, 70))
    for x in range(0, 338 + 12, 12):
        c.line(x, 0, x - 6, 11, (136, 222, 150))
    return c


def progress_frame():
    c = Canvas(349, 25, PANEL)
    c.rounded(0, 0, 349, 25, 6, (232, 237, 243), (120, 136, 156))
    c.rounded(3, 3, 343, 19, 4, (250, 251, 253), (200, 208, 220))
    return c
