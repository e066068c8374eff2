"""A small 24-bit drawing surface and its writer as an uncompressed BMP file."""

import os
import struct


def write_if_changed(path, data):
    """Writes data to path unless the file holds it already, so resource scripts that include
    the file are not rebuilt needlessly."""
    if not os.path.exists(path) or open(path, "rb").read() != data:
        with open(path, "wb") as f:
            f.write(data)


class Canvas:
    def __init__(self, width, height, colour=(255, 255, 255)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.pixels[i:i + 3] = bytes(colour)

    def get(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def fill(self, x, y, w, h, colour):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, self.width), min(y + h, self.height)
        if x1 <= x0:
            return
        row = bytes(colour) * (x1 - x0)
        for yy in range(y0, y1):
            i = (yy * self.width + x0) * 3
            self.pixels[i:i + len(row)] = row

    def gradient(self, x, y, w, h, top, bottom):
        """Fills a rectangle with a vertical blend from top to bottom colour."""
        for row in range(h):
            t = row / max(h - 1, 1)
            self.fill(x, y + row, w, 1, blend(top, bottom, t))

    def frame(self, x, y, w, h, colour):
        self.fill(x, y, w, 1, colour)
        self.fill(x, y + h - 1, w, 1, colour)
        self.fill(x, y, 1, h, colour)
        self.fill(x + w - 1, y, 1, h, colour)

    def rounded(self, x, y, w, h, radius, fill, border=None, bottom_fill=None):
        """A rounded rectangle, optionally with a vertical blend and a one-pixel border."""
        for row in range(h):
            inset = corner_inset(row, h, radius)
            colour = fill if bottom_fill is None else blend(fill, bottom_fill, row / max(h - 1, 1))
            self.fill(x + inset, y + row, w - 2 * inset, 1, colour)
            if border is not None:
                self.put(x + inset, y + row, border)
                self.put(x + w - 1 - inset, y + row, border)
                if row in (0, h - 1):
                    self.fill(x + inset, y + row, w - 2 * inset, 1, border)
                else:
                    above = corner_inset(row - 1, h, radius)
                    below = corner_inset(row + 1, h, radius)
                    for edge in (above, below):
                        if edge > inset:
                            self.fill(x + inset, y + row, edge - inset, 1, border)
                            self.fill(x + w - edge, y + row, edge - inset, 1, border)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.fill(x0, y0, thickness, thickness, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, colour):
        for yy in range(-r, r + 1):
            for xx in range(-r, r + 1):
                if xx * xx + yy * yy <= r * r + r:
                    self.put(cx + xx, cy + yy, colour)

    def ring(self, cx, cy, r, colour, thickness=1):
        outer, inner = r * r + r, (r - thickness) * (r - thickness) + (r - thickness)
        for yy in range(-r, r + 1):
            for xx in range(-r, r + 1):
                d = xx * xx + yy * yy
                if inner < d <= outer:
                    self.put(cx + xx, cy + yy, colour)

    def arc_up(self, cx, cy, r, colour, thickness=2):
        """Upper quarter of a ring, opening upwards like a radio wave."""
        outer, inner = r * r + r, (r - thickness) * (r - thickness) + (r - thickness)
        for yy in range(-r, 1):
            for xx in range(-r, r + 1):
                d = xx * xx + yy * yy
                if inner < d <= outer and abs(xx) <= -yy:
                    self.put(cx + xx, cy + yy, colour)

    def paste(self, other, x, y):
        for row in range(other.height):
            for col in range(other.width):
                self.put(x + col, y + row, other.get(col, row))

    def bmp(self):
        """The picture as a bottom-up, 24 bits per pixel, BI_RGB device-independent bitmap file."""
        stride = (self.width * 3 + 3) & ~3
        image = bytearray()
        pad = bytes(stride - self.width * 3)
        for y in range(self.height - 1, -1, -1):
            row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
            bgr = bytearray(len(row))
            bgr[0::3], bgr[1::3], bgr[2::3] = row[2::3], row[1::3], row[0::3]
            image += bgr + pad
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image), 3780, 3780, 0, 0)
        header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(image), 0, 0, 14 + len(info))
        return header + info + bytes(image)


def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def corner_inset(row, height, radius):
    """How far a row of a rounded rectangle starts inside its left edge."""
    r = min(radius, height // 2)
    d = min(row, height - 1 - row)
    if d >= r:
        return 0
    dy = r - d - 0.5
    return int(round(r - (r * r - dy * dy) ** 0.5))


def write_if_changed(path, data):
    """Writes data to path unless it holds those bytes already, so that what is built from it is
    not built again needlessly."""
    if not os.path.exists(path) or open(path, "rb").read() != data:
        with open(path, "wb") as f:
            f.write(data)
