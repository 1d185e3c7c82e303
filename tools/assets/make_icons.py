#!/usr/bin/env python3
"""Writes the icons of the things the configuration tables and the stand-in server's
sample replies name (ui/myPic/*.png), so that no player meets the fallback picture.

Each icon shows what a player needs to tell things apart: the kind by its shape and
colour, the grade by the colour of its frame, and the thing's name by its first
character, drawn with the client's own font (through SDL2_ttf, which the client
links). The names follow the client's rules for icon names ("T_" + an item's id, "T_"
and the first four digits of an equipment piece or a treasure, "T_B00" + a gem's kind,
"man_"/"woman_" + a costume's picture, …); the asset test checks that every thing the
tables and samples name has its icon.

Usage: make_icons.py [out-dir]   (default ui/myPic). Small palette PNGs; run again
after a table of tools/replies/config changes.
"""
import ctypes
import glob
import json
import os
import re
import struct
import subprocess
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REPLIES = os.path.join(ROOT, "tools", "replies")

# Frame colours of the grades 1 to 5 (green, blue, purple, orange, red); 0 is no grade.
GRADE = {0: (0xE6, 0xD6, 0xB0), 1: (0x4C, 0xC0, 0x5A), 2: (0x48, 0x8C, 0xE8), 3: (0xB0, 0x5C, 0xE8),
         4: (0xF0, 0x9C, 0x30), 5: (0xE8, 0x44, 0x3C)}
# Tile colour and shape of each kind of thing.
KIND = {
    "item": ((0x8A, 0x62, 0x3A), "tile"),
    "equip": ((0x3E, 0x5C, 0x80), "tile"),
    "treasure": ((0x2E, 0x72, 0x58), "tile"),
    "amulet": ((0x70, 0x3E, 0x80), "tile"),
    "pitem": ((0x2A, 0x7A, 0x80), "round"),
    "fid": ((0xC8, 0xA8, 0x70), "scroll"),
    "mbook": ((0x7A, 0x4E, 0x9A), "scroll"),
    "egg": ((0xF2, 0xE8, 0xD0), "egg"),
    "portrait": ((0x6A, 0x4A, 0x3A), "round"),
    "pack": ((0xB8, 0x3A, 0x2E), "box"),
}
GEM = {1: (0xC8, 0x3A, 0x3A), 2: (0x3A, 0x6A, 0xD0), 3: (0xE0, 0x8A, 0x20), 4: (0x3A, 0xA0, 0x50), 5: (0x8A, 0x4A, 0xC8)}
GEM_NAMES = ["", "体魄石", "智魂石", "力胆石", "耐灵石", "敏精石"]  # the client's gem kinds
EGG_NAMES = ["", "绿色", "蓝色", "紫色", "橙色", "红色"]  # the client's egg colours
NUMERALS = "一二三四五六七八九"
CLEAR = (0, 0, 0)  # the colour outside a picture's shape, drawn see-through


def table(name):
    path = os.path.join(REPLIES, "config", name + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    return rows if isinstance(rows, list) else []


def sample_texts():
    for path in glob.glob(os.path.join(REPLIES, "**", "*.json"), recursive=True):
        with open(path, encoding="utf-8") as f:
            yield f.read()


# ---------- what the tables and samples name ----------

def things():
    """name -> (kind, grade, caption, size): every icon the client may ask for."""
    out = {}

    def put(name, kind, grade, caption, size=(80, 80)):
        if name not in out:
            out[name] = (kind, grade, caption, size)

    items = {str(r.get("id")): r.get("name", "") for r in table("item")}
    equips = {str(r.get("id")): r.get("name", "") for r in table("equip_list")}
    treasures = {str(r.get("id")): r.get("name", "") for r in table("treasure_list")}
    amulets = {str(r.get("id")): r.get("name", "") for r in table("amulet_list")}
    pitems = {str(r.get("id")): r.get("name", "") for r in table("pet_item")}
    mbooks = {str(r.get("id")): r.get("name", "") for r in table("meridians_book")}

    def grade_of(tid):
        return int(tid[4]) if len(tid) >= 5 and tid[4].isdigit() and int(tid[4]) in GRADE else 0

    # Items the bag holds by their own id; an equipment piece or a treasure by the first
    # four digits of its template (one picture for all grades of that piece).
    for tid, name in items.items():
        put("T_" + tid, "item", 0, name or tid)
    for tid, name in sorted(equips.items()):
        put("T_" + tid[:4], "equip", 0, name)
    for tid, name in sorted(treasures.items()):
        put("T_" + tid[:4], "treasure", 0, name)
    for tid, name in amulets.items():
        put("T_" + tid, "amulet", grade_of(tid), name)
    for tid, name in pitems.items():
        put("T_P" + tid, "pitem", 0, name)
    # A meridian book given as a thing of its own ("mbook") is named by its bare id.
    for tid, name in mbooks.items():
        put("T_" + tid, "mbook", 0, name)

    # Ids the samples name in awards, loot tallies and the bag lists of the snapshot.
    named = set()
    for text in sample_texts():
        for kind, tid in re.findall(r'"?\b(item|equip|treasure|amulet|pitem|mbook|egg|gem|fid|skill_fragment):([0-9]+)', text):
            named.add((kind, tid))
        for kind, tid in re.findall(r'"award":\s*"(\w+)",\s*"id":\s*"?([0-9]+)', text):
            named.add((kind, tid))
    for kind, tid in sorted(named):
        if kind == "item":
            put("T_" + tid, "item", 0, items.get(tid, tid))
        elif kind in ("equip", "treasure"):
            put("T_" + tid[:4], kind, 0, (equips if kind == "equip" else treasures).get(tid, tid))
        elif kind == "amulet":
            put("T_" + tid, "amulet", grade_of(tid), amulets.get(tid, tid))
        elif kind == "pitem":
            put("T_P" + tid, "pitem", 0, pitems.get(tid, tid))
        elif kind == "mbook":
            put("T_" + tid, "mbook", 0, mbooks.get(tid, tid))

    # Kinds drawn by a digit of the id: scrolls by grade, eggs by colour, gems by kind.
    for g in range(1, 10):
        put("T_J00%d" % g, "fid", min(5, (g + 1) // 2), NUMERALS[g - 1])
    for c in range(1, 6):
        put("T_D00%d" % c, "egg", c, EGG_NAMES[c])
    for k in range(1, 6):
        put("T_B00%d" % k, "gem%d" % k, 0, GEM_NAMES[k])

    # Costumes (a figure of the child's sex), emoji faces, the story's portraits and the
    # mall's pack pictures and titles.
    for r in table("dress"):
        put(("man_" if r.get("sex") == 1 else "woman_") + str(r.get("img")), "dress%d" % r.get("sex", 1), 0,
            r.get("name", ""), (90, 135))
    for r in table("emoji"):
        put("face_" + str(r.get("img")), "face", 0, r.get("name", ""), (90, 90))
    for r in table("battle"):
        if r.get("head") is not None:
            put("T_RW_" + str(r.get("head")), "portrait", 0, r.get("name", ""))
    for r in table("pay"):
        put("T_buy" + str(r.get("img")), "pack", 0, r.get("name2", ""), (120, 120))
        wide = r.get("name") == 14
        put("T_buy_txt" + str(r.get("name")), "title", 0, r.get("name2", "") + "礼包", (480, 42) if wide else (164, 42))
    return out


# ---------- drawing ----------

class Glyphs:
    """The client's font through SDL2_ttf: coverage masks of short texts."""

    class Color(ctypes.Structure):
        _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]

    class Surface(ctypes.Structure):
        _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                    ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]

    def __init__(self):
        self.sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        self.ttf = ctypes.CDLL("libSDL2_ttf-2.0.so.0")
        self.ttf.TTF_OpenFont.restype = ctypes.c_void_p
        self.ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.ttf.TTF_RenderUTF8_Blended.restype = ctypes.POINTER(Glyphs.Surface)
        self.ttf.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, Glyphs.Color]
        self.sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Glyphs.Surface)]
        if self.ttf.TTF_Init() != 0:
            sys.exit("SDL2_ttf does not start")
        try:
            path = subprocess.run(["fc-match", "-f", "%{file}", "WenQuanYi Micro Hei"], capture_output=True,
                                  text=True).stdout.strip()
        except OSError:
            path = ""
        self.path = path or "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
        self.fonts = {}

    def mask(self, text, size):
        """(w, h, coverage rows 0..255) of the text at the pixel size."""
        if size not in self.fonts:
            f = self.ttf.TTF_OpenFont(self.path.encode(), size)
            if not f:
                sys.exit("the font %s does not open (fonts-wqy-microhei)" % self.path)
            self.fonts[size] = f
        s = self.ttf.TTF_RenderUTF8_Blended(self.fonts[size], text.encode("utf-8"), Glyphs.Color(255, 255, 255, 255))
        if not s:
            return 0, 0, []
        w, h, pitch = s.contents.w, s.contents.h, s.contents.pitch
        raw = ctypes.string_at(s.contents.pixels, pitch * h)
        rows = [[raw[y * pitch + x * 4 + 3] for x in range(w)] for y in range(h)]
        self.sdl.SDL_FreeSurface(s)
        return w, h, rows


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def ink_for(fill):
    lum = 0.299 * fill[0] + 0.587 * fill[1] + 0.114 * fill[2]
    return (0x24, 0x16, 0x0A) if lum > 150 else (0xFF, 0xF6, 0xE0)


def inside(shape, x, y, w, h):
    """Whether the pixel centre lies in the kind's shape, and how far from its edge."""
    px, py = x + 0.5, y + 0.5
    if shape in ("round", "egg", "face"):
        cx, cy = w / 2, h / 2
        rx, ry = w / 2 - 1, (h / 2 - 1) * (1 if shape != "egg" else 1)
        if shape == "egg":
            rx = w * 0.40
            cy = h * 0.54 if py > h * 0.54 else h * 0.54
            ry = h * 0.44 if py <= h * 0.54 else h * 0.40
        d = ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2
        return d <= 1, (1 - d ** 0.5) * min(rx, ry)
    if shape == "gem":
        d = abs(px - w / 2) / (w / 2 - 2) + abs(py - h / 2) / (h / 2 - 2)
        return d <= 1, (1 - d) * min(w, h) / 2
    if shape == "figure":
        head = ((px - w / 2) / (w * 0.2)) ** 2 + ((py - h * 0.2) / (w * 0.2)) ** 2 <= 1
        body = h * 0.36 <= py <= h * 0.96 and abs(px - w / 2) <= w * (0.22 + 0.24 * (py - h * 0.36) / (h * 0.6))
        return head or body, 3 if body else 2
    edge = min(px, py, w - px, h - py)
    if shape == "scroll":
        return w * 0.12 <= px <= w * 0.88 or (py > h * 0.08 and py < h * 0.92), edge
    return True, edge


def draw(kind, grade, caption, size, glyphs):
    w, h = size
    if kind.startswith("gem"):
        fill, shape = GEM[int(kind[3:])], "gem"
    elif kind.startswith("dress"):
        fill, shape = ((0x4A, 0x6A, 0x9A) if kind == "dress1" else (0xB0, 0x50, 0x78)), "figure"
    elif kind == "face":
        fill, shape = (0xF0, 0xC8, 0x8C), "face"
    elif kind == "title":
        fill, shape = (0x8A, 0x2A, 0x20), "tile"
    elif kind == "egg":
        fill, shape = mix(KIND["egg"][0], GRADE[grade], 0.35), "egg"
    else:
        fill, shape = KIND[kind]
    frame = GRADE[grade] if grade else shade(fill, 0.5)
    if kind == "title":
        frame = (0xF0, 0xC8, 0x60)
    back = CLEAR
    border = max(2, min(w, h) // 18)
    px = [[back] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            ok, edge = inside(shape, x, y, w, h)
            if not ok:
                continue
            px[y][x] = frame if edge < border else (shade(fill, 1.18) if edge < border + 2 and shape == "tile" else fill)
    text = caption if kind == "title" else (caption[:1] or "?")
    tsize = int(h * 0.62) if kind == "title" else int(min(w, h) * (0.40 if shape == "figure" else 0.56))
    gw, gh, rows = glyphs.mask(text, tsize)
    ink = ink_for(fill)
    x0 = (w - gw) // 2
    y0 = (h - gh) // 2 + (int(h * 0.16) if shape == "figure" else 0)
    for gy in range(gh):
        for gx in range(gw):
            a = rows[gy][gx]
            x, y = x0 + gx, y0 + gy
            if a and 0 <= x < w and 0 <= y < h:
                # Four steps of coverage keep the palette small.
                px[y][x] = mix(px[y][x], ink, min(4, (a * 4 + 127) // 255) / 4)
    return px


def png(pixels):
    """An 8-bit palette PNG (the pictures have few colours)."""
    h, w = len(pixels), len(pixels[0])
    palette, index = [], {}
    rows = []
    for row in pixels:
        line = bytearray([0])
        for p in row:
            if p not in index:
                index[p] = len(palette)
                palette.append(p)
            line.append(index[p])
        rows.append(bytes(line))
    if len(palette) > 256:
        sys.exit("a picture of more than 256 colours")

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(p) for p in palette)
    # Outside its shape a picture is see-through.
    trns = bytes(0 if p == CLEAR else 255 for p in palette)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"PLTE", plte) + chunk(b"tRNS", trns) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "ui", "myPic")
    os.makedirs(out, exist_ok=True)
    glyphs = Glyphs()
    # The generic pictures (grade badges, kinds' icons) are make_pictures.py's.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import make_pictures
    icons = {n: v for n, v in things().items() if n not in make_pictures.PICTURES and n not in make_pictures.BADGES}
    for name, (kind, grade, caption, size) in sorted(icons.items()):
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(draw(kind, grade, caption, size, glyphs)))
    print("wrote %d icons to %s" % (len(icons), out))


if __name__ == "__main__":
    main()
