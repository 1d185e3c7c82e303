#!/usr/bin/env python3
"""Writes the generic pictures of the picture library (ui/myPic/*.png).

Each picture is a coloured tile with a dark frame and its short name drawn in a small
block font, so that a missing or placeholder icon is still told apart on screen.
Standard library only: the PNG is assembled with zlib and struct.
"""
import os
import struct
import sys
import zlib

# name -> (fill colour, caption)
PICTURES = {
    "T_1300": ((0x9A, 0x6E, 0xB0), "1300"),
    "T_600": ((0xB0, 0x5A, 0x5A), "600"),
    "T_8": ((0x5A, 0xA8, 0xA8), "8"),
    "T_coin": ((0xE0, 0xB8, 0x30), "COIN"),
    "T_YuanBao": ((0xE8, 0x90, 0x20), "YB"),
    "T_exp": ((0x40, 0xA0, 0x60), "EXP"),
    "T_speed": ((0x30, 0x90, 0xD0), "SPD"),
    "T_power": ((0xC8, 0x40, 0x40), "POW"),
    "T_integral": ((0x80, 0x60, 0xC0), "PTS"),
    "T_attr": ((0x70, 0x70, 0x70), "ATR"),
    "T_sw": ((0xA0, 0x80, 0x40), "SW"),
    "T_book": ((0x8C, 0x5A, 0x32), "BOOK"),
    "T_PBook": ((0x6A, 0x4A, 0x8A), "PBK"),
    "T_ZhongZi": ((0x58, 0x90, 0x38), "SEED"),
    "T_YaoCai": ((0x38, 0x80, 0x58), "HERB"),
    "T_play": ((0x30, 0x78, 0xA8), "PLAY"),
    "T_OpenMap": ((0x88, 0x70, 0x48), "MAP"),
    "T_buy": ((0xC0, 0x70, 0x30), "BUY"),
    "T_fav_point": ((0xD0, 0x50, 0x80), "FAV"),
    "T_unknown": ((0x60, 0x60, 0x60), "?"),
    "T_SX_1": ((0xC8, 0x50, 0x40), "SX1"),
    "T_SX_2": ((0x50, 0x90, 0xC8), "SX2"),
    "T_SX_3": ((0x50, 0xA8, 0x50), "SX3"),
    "T_SX_4": ((0xC8, 0xA8, 0x40), "SX4"),
    "T_SX_5": ((0x90, 0x60, 0xB8), "SX5"),
    "T_SX_NL": ((0x70, 0x70, 0xA0), "NL"),
    "T_JN01": ((0xC0, 0x60, 0x40), "JN1"),
    "T_JN02": ((0x50, 0x80, 0xC0), "JN2"),
    "T_JN03": ((0x60, 0xA0, 0x50), "JN3"),
    "T_JN04": ((0xC0, 0xA0, 0x40), "JN4"),
    "T_JN05": ((0x90, 0x60, 0xB0), "JN5"),
    "T_JN06": ((0x40, 0x90, 0x90), "XW"),
    "T_avt": ((0xD0, 0x90, 0x30), "AVT"),
    "T_avt_2": ((0xD0, 0x80, 0x40), "AV2"),
    "T_avt_3": ((0xB8, 0x90, 0x40), "AV3"),
    "T_avt_7": ((0xA0, 0x98, 0x50), "AV7"),
    "T_avt_8": ((0x98, 0x78, 0x60), "AV8"),
    "t_4001": ((0x70, 0x88, 0x60), "4001"),
    "t_1004": ((0x88, 0x70, 0x60), "1004"),
    "t_0000": ((0xE0, 0xB8, 0x30), "T00"),
}
# The equipment fragments' icons, one per kind (the id's third digit).
for kind in range(10):
    PICTURES["T_8%d00" % kind] = ((0x7A + kind * 8, 0x6A, 0x5A + kind * 6), "F%d" % kind)
for grade in range(1, 6):
    PICTURES["T_840%d" % grade] = ((0x7A + grade * 10, 0x5A, 0x4A + grade * 8), "84%d" % grade)
SIZE = 80
# Grade badges lie over an icon's lower-left corner: small of their own (the id's fourth digit).
BADGE = 24
BADGES = {"T_600%d" % g: ((0xC8, 0x40 + g * 16, 0x30), str(g)) for g in range(10)}

# A 3x5 block font: each glyph is five rows of three bits.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "111100100100111", "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "111100101101111", "H": "101101111101101", "I": "111010010010111", "K": "101110100110101",
    "L": "100100100100111", "M": "101111111101101", "N": "111101101101101", "O": "111101101101111",
    "P": "111101111100100", "R": "110101110101101", "S": "111100111001111", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "?": "111001011000010",
}


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def render(fill, caption, size=SIZE):
    frame, inner, ink = shade(fill, 0.45), shade(fill, 1.25), (0x20, 0x14, 0x08)
    border = max(1, size // 20)
    px = [[fill] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            if edge < border:
                px[y][x] = frame
            elif edge < 2 * border:
                px[y][x] = inner
    scale = 2 if size < SIZE else (4 if len(caption) <= 3 else 3)
    width = len(caption) * 4 * scale - scale
    x0, y0 = (size - width) // 2, (size - 5 * scale) // 2
    for i, ch in enumerate(caption):
        bits = FONT.get(ch, FONT["?"])
        for r in range(5):
            for c in range(3):
                if bits[r * 3 + c] == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            px[y0 + r * scale + dy][x0 + (i * 4 + c) * scale + dx] = ink
    return px


def png(pixels):
    h, w = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "ui", "myPic")
    os.makedirs(out, exist_ok=True)
    for name, (fill, caption) in PICTURES.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(render(fill, caption)))
    for name, (fill, caption) in BADGES.items():
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(render(fill, caption, BADGE)))
    print("wrote %d pictures to %s" % (len(PICTURES) + len(BADGES), out))


if __name__ == "__main__":
    main()
