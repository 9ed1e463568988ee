#!/usr/bin/env python3
"""Reads two X window dumps (xwd) of one window and a rectangle of it, and
says whether the second dump shows, inside the rectangle, a colour the first
has nowhere in that rectangle, on at least a given number of pixels: that
something new (an editor, a selection, a box) has appeared there, whatever
its exact colour.

    new_colour.py BEFORE.xwd AFTER.xwd X Y WIDTH HEIGHT MIN_PIXELS

Exit status 0 when it does, 1 when it does not, 2 on a dump it cannot read.
"""
import struct
import sys
from collections import Counter


def pixels(path, x, y, width, height):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, pixmap_format, bits_per_pixel, bytes_per_line = fields[0], fields[2], fields[11], fields[12]
    image_width, image_height, byte_order, ncolors = fields[4], fields[5], fields[7], fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(f"{path}: a {bits_per_pixel}-bit dump in format {pixmap_format}")
    start = header_size + ncolors * 12
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"
    for row in range(max(0, y), min(image_height, y + height)):
        line = start + row * bytes_per_line
        for col in range(max(0, x), min(image_width, x + width)):
            at = line + col * step
            yield int.from_bytes(data[at:at + step], order) & 0xFFFFFF


def main(argv):
    before, after = argv[1], argv[2]
    x, y, width, height, least = (int(v) for v in argv[3:8])
    try:
        old = set(pixels(before, x, y, width, height))
        new = Counter(p for p in pixels(after, x, y, width, height) if p not in old)
    except (OSError, ValueError, struct.error) as error:
        print(error, file=sys.stderr)
        return 2
    return 0 if new and new.most_common(1)[0][1] >= least else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
