#!/usr/bin/env python3
"""Writes the pixels of one X window, as far as it lies on the screen, to
standard output as an X window dump (xwd, the fields new_colour.py reads).

    dump_window.py WINDOW_ID

xwd reads the attributes of every window over the one it dumps and ends with
an X error when one of them goes meanwhile (a drag's picture, a tooltip);
this reads the window alone. Exit status 1 when the window cannot be read.
"""
import ctypes
import struct
import sys


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("rest", ctypes.c_byte * 256)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


def main(argv):
    window = int(argv[1], 0)
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    display = x.XOpenDisplay(None)
    if not display:
        print("dump_window.py: no X display", file=sys.stderr)
        return 1
    # A window gone before it is read is a failed dump, not an ended program.
    errors = []
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    handler = handler_type(lambda _display, _event: errors.append(1) or 0)
    x.XSetErrorHandler(handler)

    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    attributes = XWindowAttributes()
    if not x.XGetWindowAttributes(display, window, ctypes.byref(attributes)) or errors:
        print(f"dump_window.py: window {argv[1]} cannot be read", file=sys.stderr)
        return 1
    # Where the window lies on the screen: only that part can be read.
    x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_ulong)]
    left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x.XTranslateCoordinates(display, window, attributes.root, 0, 0, ctypes.byref(left), ctypes.byref(top),
                            ctypes.byref(child))
    x.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    screen = x.XDefaultScreen(display)
    width = min(attributes.width, x.XDisplayWidth(display, screen) - max(0, left.value))
    height = min(attributes.height, x.XDisplayHeight(display, screen) - max(0, top.value))
    if left.value < 0 or top.value < 0 or width <= 0 or height <= 0:
        print(f"dump_window.py: window {argv[1]} is not wholly on the screen's top left", file=sys.stderr)
        return 1

    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    image = x.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, ZPIXMAP)
    if not image or errors:
        print(f"dump_window.py: window {argv[1]} cannot be read", file=sys.stderr)
        return 1
    i = image.contents
    pixels = ctypes.string_at(i.data, i.bytes_per_line * i.height)
    # The xwd header: 25 big-endian words (a true-colour image), no name, no
    # colour table.
    header = [100, 7, ZPIXMAP, i.depth, i.width, i.height, i.xoffset, i.byte_order, i.bitmap_unit,
              i.bitmap_bit_order, i.bitmap_pad, i.bits_per_pixel, i.bytes_per_line, 4, i.red_mask, i.green_mask,
              i.blue_mask, 8, 0, 0, i.width, i.height, left.value, top.value, 0]
    sys.stdout.buffer.write(struct.pack(">25I", *header) + pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
