#!/usr/bin/env python3
"""Reads an X window dump (xwd) and says whether a rectangle of it shows the
colour RRGGBB on at least a given number of pixels. Smoothed text has the
exact colour of its pen on few pixels only: a pixel counts when each of its
channels lies within 0x20 of the colour's.

    has_colour.py DUMP.xwd X Y WIDTH HEIGHT RRGGBB MIN_PIXELS

Exit status 0 when it does, 1 when it does not, 2 on a dump it cannot read.
"""
import struct
import sys

from new_colour import pixels


def near(pixel, colour):
    return all(abs((pixel >> shift & 0xFF) - (colour >> shift & 0xFF)) <= 0x20 for shift in (0, 8, 16))


def main(argv):
    dump = argv[1]
    x, y, width, height = (int(v) for v in argv[2:6])
    colour, least = int(argv[6], 16), int(argv[7])
    try:
        found = sum(1 for p in pixels(dump, x, y, width, height) if near(p, colour))
    except (OSError, ValueError, struct.error) as error:
        print(error, file=sys.stderr)
        return 2
    return 0 if found >= least else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
