#!/usr/bin/env python3
"""Draws the cargo-plan wizard's legend bitmaps: a 16x16 swatch of the colour the order grid
paints a row with, framed in grey, 24-bit BMP. 28258: the delivery day matches (0xFFFF80 as a
COLORREF, red 0x80, green 0xFF, blue 0xFF); 28259: check the closing day (red 0xBB, green 0x71,
blue 0x78)."""
import struct
import sys
from pathlib import Path

SWATCHES = {28258: (0x80, 0xFF, 0xFF), 28259: (0xBB, 0x71, 0x78)}
FRAME = (0x80, 0x80, 0x80)
SIZE = 16


def bmp(colour):
    row_size = (SIZE * 3 + 3) & ~3
    data = bytearray()
    for y in range(SIZE):
        line = bytearray()
        for x in range(SIZE):
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            r, g, b = FRAME if edge else colour
            line += bytes((b, g, r))
        data += line + bytes(row_size - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def main(folder):
    for bitmap_id, colour in SWATCHES.items():
        (Path(folder) / f"{bitmap_id}.bmp").write_bytes(bmp(colour))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
