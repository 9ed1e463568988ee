#!/usr/bin/env python3
"""Reads two X window dumps (xwd) of one window and a rectangle of it, and
says whether the rectangle shows the same pixels in both.

    same_pixels.py FIRST.xwd SECOND.xwd X Y WIDTH HEIGHT

Exit status 0 when it does, 1 when it does not, 2 on a dump it cannot read.
"""
import struct
import sys

from new_colour import pixels


def main(argv):
    first, second = argv[1], argv[2]
    x, y, width, height = (int(v) for v in argv[3:7])
    try:
        same = list(pixels(first, x, y, width, height)) == list(pixels(second, x, y, width, height))
    except (OSError, ValueError, struct.error) as error:
        print(error, file=sys.stderr)
        return 2
    return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
