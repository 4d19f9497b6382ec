#!/usr/bin/env python3
"""Draws the panel picture's bitmaps (res/bitmaps/<id>.png): the transition symbols 168-171,
the wipe patterns 220-223 and the LCD screen 205. Standard library only; run it again after
changing a picture."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "bitmaps")


def png(path, w, h, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def near_segment(x, y, a, b, width):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= width / 2.0


PAPER = (255, 255, 255)
INK = (40, 40, 60)


def symbol(segments):
    def pixel(x, y):
        cx, cy = x + 0.5, y + 0.5
        return INK if any(near_segment(cx, cy, a, b, 3.0) for a, b in segments) else PAPER

    return pixel


# Transition symbols, 32 x 32: the left arm falls to the bottom, the right arm rises.
SYMBOLS = {
    170: [((5, 6), (16, 26)), ((16, 26), (27, 6))],  # a V
    169: [((5, 6), (16, 26)), ((16, 26), (28, 16))],  # the right arm flatter
    171: [((5, 6), (16, 26)), ((16, 26), (16, 5))],  # the right arm upright
    168: [((6, 6), (26, 26)), ((26, 6), (6, 26))],  # an X
}

DARK = (70, 70, 110)
LIGHT = (225, 225, 240)
EDGE = (40, 40, 60)


def wipe(inside):
    def pixel(x, y):
        if x in (0, 41) or y in (0, 41):
            return EDGE
        return DARK if inside(x, y) else LIGHT

    return pixel


# Wipe patterns, 42 x 42.
WIPES = {
    220: wipe(lambda x, y: x < 21),  # a vertical split
    221: wipe(lambda x, y: math.hypot(x - 20.5, y - 20.5) < 12),  # a circle
    222: wipe(lambda x, y: x < 21 and y < 21),  # a corner block
    223: wipe(lambda x, y: x + y < 41),  # a diagonal split
}


def lcd(x, y):
    """The panel's LCD screen, 200 x 100: a framed blue-green screen with a title bar, a menu of
    text rows (drawn as blocks of 'letters') and a row of soft-key captions."""
    back = (20, 60, 70)
    text = (170, 235, 210)
    if x < 2 or y < 2 or x >= 198 or y >= 98:
        return (10, 20, 25)
    if 4 <= y < 16:
        if 8 <= x < 120 and 6 <= y < 14 and (x - 8) % 7 < 5:
            return back
        return text
    for row in range(4):
        top = 22 + row * 13
        if top <= y < top + 8:
            letters = [9, 14, 7, 11][row]
            if 10 <= x < 10 + letters * 7 and (x - 10) % 7 < 5:
                return text
            if 150 <= x < 185 and (x - 150) % 7 < 5 and row % 2 == 0:
                return text
            return back
    if 78 <= y < 94:
        for key in range(6):
            left = 5 + key * 32
            if left <= x < left + 28:
                if y in (78, 93) or x in (left, left + 27):
                    return text
                if 83 <= y < 89 and left + 6 <= x < left + 22 and (x - left - 6) % 4 < 3:
                    return text
                return back
    return back


def main():
    os.makedirs(OUT, exist_ok=True)
    for number, segments in SYMBOLS.items():
        png(os.path.join(OUT, "%d.png" % number), 32, 32, symbol(segments))
    for number, pixel in WIPES.items():
        png(os.path.join(OUT, "%d.png" % number), 42, 42, pixel)
    png(os.path.join(OUT, "205.png"), 200, 100, lcd)


if __name__ == "__main__":
    main()
