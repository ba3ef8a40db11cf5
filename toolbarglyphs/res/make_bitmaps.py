#!/usr/bin/env python3
"""Draws the pallet-label toolbar bitmaps: a bar code over the letters SSCC, 24-bit BMP."""
import struct
import sys
from pathlib import Path

FONT = {  # 3x5 glyphs
    "S": ["111", "100", "111", "001", "111"],
    "C": ["111", "100", "100", "100", "111"],
}
BARS = [1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1]


def picture(size, bar, text, background):
    pixels = [[background] * size for _ in range(size)]
    top, bottom = 1, size - 8 if size >= 24 else size - 7
    for x in range(1, size - 1):
        if BARS[x % len(BARS)]:
            for y in range(top, bottom):
                pixels[y][x] = bar
    glyph_w = 3
    step = glyph_w + (2 if size >= 24 else 1)
    start = (size - (4 * step - (step - glyph_w))) // 2
    for i, letter in enumerate("SSCC"):
        for gy, row in enumerate(FONT[letter]):
            for gx, on in enumerate(row):
                x, y = start + i * step + gx, size - 6 + gy
                if on == "1" and 0 <= x < size and 0 <= y < size:
                    pixels[y][x] = text
    return pixels


def bmp(pixels):
    height, width = len(pixels), len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


WHITE, BLACK, GREY, LIGHT = (255, 255, 255), (0, 0, 0), (96, 96, 96), (224, 224, 224)
BLUE, TEAL = (0, 64, 200), (0, 128, 128)
IMAGES = {
    28122: (24, BLACK, BLACK, WHITE),
    28123: (16, BLACK, BLACK, WHITE),
    28124: (24, GREY, GREY, LIGHT),
    28125: (16, GREY, GREY, LIGHT),
    28126: (24, BLUE, BLUE, WHITE),
    28127: (16, BLUE, BLUE, WHITE),
    28128: (24, TEAL, GREY, LIGHT),
    28129: (16, TEAL, GREY, LIGHT),
}

if __name__ == "__main__":
    out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
    for image_id, (size, bar, text, background) in IMAGES.items():
        (out / f"{image_id}.bmp").write_bytes(bmp(picture(size, bar, text, background)))
