"""What the adapter view's icons look like: the tree's, the tray's and the pages' status icons.

Each picture is drawn on a 16-unit grid, so the 16 x 16 and 32 x 32 images of one icon show
the same shapes. The pictures differ in shape as well as in colour, so that a state can be
told apart at tray size and without colour vision.
"""

from canvas import Canvas
from ico import KEY

DARK = (40, 48, 60)
WHITE = (255, 255, 255)
GREY = (160, 166, 174)
SCREEN, SCREEN_SHINE = (46, 112, 192), (150, 196, 240)
BOARD, GOLD, CHIP = (34, 120, 72), (214, 170, 50), (30, 36, 44)
WAVE = (46, 112, 192)
TOWER_WAVE = (232, 140, 30)
RED = (204, 36, 36)
GREEN = (44, 160, 60)
LINK = (96, 106, 118)
NODE = (0, 150, 150)
STATUS = (112, 72, 176)

SIZES = (16, 32)


class Grid:
    """A square canvas addressed in sixteenths of its side."""

    def __init__(self, size):
        self.c = Canvas(size, size, KEY)
        self.k = size / 16

    def px(self, v):
        return int(round(v * self.k))

    def fill(self, x, y, w, h, colour):
        x0, y0 = self.px(x), self.px(y)
        self.c.fill(x0, y0, self.px(x + w) - x0, self.px(y + h) - y0, colour)

    def box(self, x, y, w, h, colour, edge):
        """A filled rectangle with a one-unit border."""
        self.fill(x, y, w, h, edge)
        self.fill(x + 1, y + 1, w - 2, h - 2, colour)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        t = max(1, self.px(thickness))
        # Centre the pen on the line: the canvas pen grows right and down from its point.
        o = (t - 1) // 2
        self.c.line(self.px(x0) - o, self.px(y0) - o, self.px(x1) - o, self.px(y1) - o, colour, t)

    def disc(self, cx, cy, r, colour):
        self.c.disc(self.px(cx), self.px(cy), max(1, self.px(r)), colour)

    def arc_up(self, cx, cy, r, colour, thickness=1):
        self.c.arc_up(self.px(cx), self.px(cy), self.px(r), colour, max(1, self.px(thickness)))


def card(g, top):
    """An expansion card seen from the side: bracket, board, chip and contact fingers."""
    g.fill(0, top - 2, 1, 14 - top, GREY)
    g.box(1, top, 14, 12 - top, BOARD, DARK)
    g.fill(6, top + 2, 4, 8 - top, CHIP)
    for x in (3, 5, 7, 9, 11):
        g.fill(x, 12, 1, 2, GOLD)


def bars(g, colour):
    """Five bars rising to the right."""
    for i in range(5):
        h = 3 + 2 * i
        g.fill(1 + 3 * i, 15 - h, 2, h, colour)


def root(g):
    """The computer at the tree's top: a monitor on a stand."""
    g.box(1, 1, 14, 11, SCREEN, DARK)
    g.fill(3, 3, 5, 1, SCREEN_SHINE)
    g.fill(3, 5, 3, 1, SCREEN_SHINE)
    g.fill(7, 12, 2, 2, DARK)
    g.fill(3, 14, 10, 2, DARK)


def adapter(g):
    card(g, 3)


def started(g):
    """The adapter in use: a lower card sending waves."""
    card(g, 6)
    g.disc(11, 6, 1, WAVE)
    g.arc_up(11, 6, 3, WAVE)
    g.arc_up(11, 6, 5, WAVE)


def overlay(g):
    """Drawn over an adapter that is removed or disabled: a no-entry sign in one corner."""
    g.disc(4, 11, 4, RED)
    g.fill(1, 10, 7, 2, WHITE)


def ad_hoc(g):
    """Two computers linked directly, without an access point."""
    g.box(0, 2, 7, 6, SCREEN, DARK)
    g.box(9, 8, 7, 6, SCREEN, DARK)
    g.line(6, 8, 10, 8, WAVE, 2)


def default_mark(g):
    """Drawn over the default profile: a green tick in one corner."""
    g.line(1, 11, 4, 14, GREEN, 2)
    g.line(4, 14, 9, 8, GREEN, 2)


def padlock(g):
    """A closed padlock: a shackle over a body with a keyhole."""
    g.arc_up(8, 7, 4, DARK, 2)
    g.box(3, 7, 10, 8, GOLD, DARK)
    g.fill(7, 9, 2, 4, DARK)


def access_point(g):
    """A mast on two legs broadcasting from its top."""
    g.line(8, 7, 3, 15, DARK)
    g.line(8, 7, 13, 15, DARK)
    g.fill(5, 11, 6, 1, DARK)
    g.fill(7, 6, 2, 10, DARK)
    g.disc(8, 5, 1, TOWER_WAVE)
    g.arc_up(8, 5, 3, TOWER_WAVE)
    g.arc_up(8, 5, 5, TOWER_WAVE)


def status(g):
    """A round status badge with a dot over a stem."""
    g.disc(8, 8, 7, STATUS)
    g.fill(7, 3, 2, 2, WHITE)
    g.fill(7, 6, 2, 7, WHITE)


def mesh(g):
    """Five stations, each linked to its neighbours and to the middle one."""
    nodes = [(3, 3), (13, 3), (8, 8), (3, 13), (13, 13)]
    for a, b in [(0, 1), (1, 4), (4, 3), (3, 0), (0, 2), (1, 2), (3, 2), (4, 2)]:
        g.line(*nodes[a], *nodes[b], LINK)
    for x, y in nodes:
        g.disc(x, y, 2, NODE)


def disconnected(g):
    """Grey bars struck through."""
    bars(g, GREY)
    g.line(2, 2, 14, 14, RED, 2)
    g.line(14, 2, 2, 14, RED, 2)


def signal(g):
    bars(g, GREEN)


ICONS = {
    134: root,
    135: adapter,
    137: overlay,
    138: ad_hoc,
    139: access_point,
    140: default_mark,
    141: started,
    185: status,
    204: padlock,
    208: mesh,
    209: disconnected,
    210: signal,
}


def icon_canvases(rid):
    """The images of one icon, smallest first."""
    canvases = []
    for size in SIZES:
        g = Grid(size)
        ICONS[rid](g)
        canvases.append(g.c)
    return canvases
