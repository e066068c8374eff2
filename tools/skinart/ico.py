"""Writes canvases as one Windows icon file (.ico): 32-bit BGRA images with their AND masks.

A canvas pixel of the key colour is transparent; every other pixel is fully opaque, so the
pictures also look right in 24-bit image lists that draw through the mask alone.
"""

import struct

KEY = (255, 0, 255)  # never drawn: marks the transparent pixels


def ico(canvases):
    """The icon file holding every canvas as one image (each square, at most 256 pixels)."""
    images = [image(c) for c in canvases]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for c, data in zip(canvases, images):
        entries += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + entries + b"".join(images)


def image(c):
    """One bottom-up image: header (height doubled for the mask), BGRA pixels, 1-bit AND mask."""
    colour = bytearray()
    mask = bytearray()
    mask_stride = ((c.width + 31) // 32) * 4
    for y in range(c.height - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(c.width):
            r, g, b = c.get(x, y)
            if (r, g, b) == KEY:
                colour += bytes(4)
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                colour += bytes((b, g, r, 255))
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, c.width, 2 * c.height, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return info + bytes(colour) + bytes(mask)
