#!/usr/bin/env python3
"""Writes the scene pictures of the picture library (ui/myPic/*.png): the world boss's
portraits, the treasure-dig map and the story campaign's chapter pictures.

The pictures are drawn from a few shapes (gradients, hills, figures, marks) in small
palettes, like the icons of make_icons.py, whose font masks and PNG writer they share:
- "boss_1" to "boss_5" (240 x 240): a boss of the world-boss event, one look each;
  "boss_6" the boss not yet revealed;
- "dig_map" (320 x 569, drawn at twice that size on the screen): the map the dig spots lie on;
- "chapter_1" to "chapter_30" (180 x 60): chapter n's picture; the chapter buttons show it
  veiled while the chapter is not reached.

Usage: make_scenes.py [out-dir]   (default ui/myPic).
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons  # noqa: E402
from make_icons import CLEAR, mix, shade  # noqa: E402

ROOT = make_icons.ROOT
CHAPTERS = 30


class Canvas:
    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.px[y][x] = c

    def bands(self, y0, y1, top, bottom, steps=6):
        """A vertical gradient in a few bands (the palette stays small)."""
        for i in range(steps):
            a = y0 + (y1 - y0) * i / steps
            b = y0 + (y1 - y0) * (i + 1) / steps
            self.rect(0, a, self.w, b + 1, mix(top, bottom, i / max(1, steps - 1)))

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(self.w, int(cx + rx) + 1)):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.px[y][x] = c

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            py = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay > py) != (by > py):
                    xs.append(ax + (py - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(math.ceil(a - 0.5))), min(self.w, int(math.floor(b - 0.5)) + 1)):
                    self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(x - width / 2, y - width / 2, x + width / 2 + 0.5, y + width / 2 + 0.5, c)

    def frame(self, c, width):
        self.rect(0, 0, self.w, width, c)
        self.rect(0, self.h - width, self.w, self.h, c)
        self.rect(0, 0, width, self.h, c)
        self.rect(self.w - width, 0, self.w, self.h, c)

    def text(self, glyphs, caption, size, cx, cy, ink):
        gw, gh, rows = glyphs.mask(caption, size)
        x0, y0 = int(cx - gw / 2), int(cy - gh / 2)
        for gy in range(gh):
            for gx in range(gw):
                a = rows[gy][gx]
                x, y = x0 + gx, y0 + gy
                if a and 0 <= x < self.w and 0 <= y < self.h:
                    self.px[y][x] = mix(self.px[y][x], ink, min(4, (a * 4 + 127) // 255) / 4)


# ---------- the world boss ----------

# The bosses' looks: skin, aura, horns (0 none, 1 two, 2 a crown of three), a blade.
BOSSES = [
    ((0x8A, 0x2A, 0x2A), (0xE0, 0x60, 0x30), 1, True),
    ((0x3A, 0x6A, 0x3A), (0x90, 0xD0, 0x60), 2, False),
    ((0x2A, 0x3A, 0x8A), (0x60, 0x90, 0xE8), 0, True),
    ((0x6A, 0x2A, 0x7A), (0xC0, 0x70, 0xE0), 1, False),
    ((0x5A, 0x4A, 0x2A), (0xE8, 0xC0, 0x50), 2, True),
]


def boss(n, glyphs):
    w = h = 240
    c = Canvas(w, h)
    if n > len(BOSSES):  # not yet revealed: a shadow and a question
        c.bands(0, h, (0x30, 0x2C, 0x34), (0x14, 0x12, 0x18))
        figure(c, (0x08, 0x08, 0x0A), (0x30, 0x2C, 0x34), 1, False, eyes=(0x50, 0x50, 0x58))
        c.text(glyphs, "?", 110, w / 2, h * 0.46, (0xE8, 0xE0, 0xD0))
    else:
        skin, aura, horns, blade = BOSSES[n - 1]
        c.bands(0, h, shade(aura, 0.45), shade(skin, 0.35))
        c.ellipse(w / 2, h * 0.52, 104, 112, shade(aura, 0.7))
        c.ellipse(w / 2, h * 0.52, 88, 98, shade(aura, 0.55))
        figure(c, skin, aura, horns, blade)
    c.frame((0x3A, 0x24, 0x10), 6)
    c.frame((0xC8, 0x87, 0x2E), 2)
    return c.px


def figure(c, skin, aura, horns, blade, eyes=None):
    w, h = c.w, c.h
    cx = w / 2
    dark = shade(skin, 0.6)
    # shoulders and cloak
    c.poly([(cx - 96, h), (cx - 70, h * 0.62), (cx - 30, h * 0.55), (cx + 30, h * 0.55), (cx + 70, h * 0.62),
            (cx + 96, h)], dark)
    c.poly([(cx - 40, h), (cx - 26, h * 0.6), (cx + 26, h * 0.6), (cx + 40, h)], skin)
    if blade:
        c.line(cx + 62, h * 0.98, cx + 104, h * 0.18, (0xD8, 0xD8, 0xE0), 5)
        c.line(cx + 52, h * 0.70, cx + 82, h * 0.76, (0x6A, 0x4A, 0x2A), 6)
    # head
    c.ellipse(cx, h * 0.40, 40, 48, skin)
    if horns == 1:
        for s in (-1, 1):
            c.poly([(cx + s * 22, h * 0.26), (cx + s * 58, h * 0.08), (cx + s * 36, h * 0.30)], (0xE8, 0xDC, 0xC0))
    elif horns == 2:
        for dx, top in ((-26, 0.14), (0, 0.06), (26, 0.14)):
            c.poly([(cx + dx - 9, h * 0.25), (cx + dx, h * top), (cx + dx + 9, h * 0.25)], (0xE8, 0xC0, 0x40))
    eye = eyes or mix(aura, (0xFF, 0xFF, 0xE0), 0.5)
    for s in (-1, 1):
        c.poly([(cx + s * 8, h * 0.40), (cx + s * 28, h * 0.36), (cx + s * 24, h * 0.43)], eye)
    c.rect(cx - 14, h * 0.52, cx + 14, h * 0.535, shade(skin, 0.4))


# ---------- the dig map ----------

PARCHMENT = (0xD9, 0xB7, 0x7A)


def dig_map(glyphs):
    w, h = 320, 569
    rng = random.Random(7)
    c = Canvas(w, h, PARCHMENT)
    for (x, y, r) in ((20, 30, 70), (300, 520, 90), (290, 40, 60), (30, 540, 60)):
        c.ellipse(x, y, r, r * 0.8, shade(PARCHMENT, 0.92))
    # the river winding from the top to the bottom
    for y in range(h):
        x = 250 + 36 * math.sin(y / 70) + 14 * math.sin(y / 23)
        c.rect(x - 9, y, x + 9, y + 1, (0x7A, 0xA8, 0xC0))
        c.rect(x - 4, y, x + 1, y + 1, (0x9C, 0xC4, 0xD4))
    # mountains along the top and the left
    for (x, y, s) in ((40, 70, 1.0), (90, 60, 1.3), (150, 76, 0.9), (30, 300, 0.8), (36, 420, 1.1)):
        c.poly([(x - 28 * s, y + 20 * s), (x, y - 26 * s), (x + 28 * s, y + 20 * s)], (0x8A, 0x6A, 0x44))
        c.poly([(x - 8 * s, y - 16 * s), (x, y - 26 * s), (x + 8 * s, y - 16 * s)], (0xF0, 0xE8, 0xD8))
    # woods
    for _ in range(26):
        x, y = rng.randint(10, 200), rng.randint(110, 540)
        if 30 < x < 200 and 120 < y < 500 and rng.random() < 0.7:
            continue  # the dig spots lie here: keep the ground calm
        c.ellipse(x, y, 7, 6, (0x5A, 0x7A, 0x3A))
        c.rect(x - 1, y + 5, x + 1, y + 9, (0x6A, 0x4A, 0x2A))
    # a dotted road to the cross
    for i in range(40):
        t = i / 39
        x, y = 30 + 200 * t, 530 - 420 * t + 30 * math.sin(t * 6)
        c.rect(x - 1.5, y - 1.5, x + 1.5, y + 1.5, (0x6A, 0x3A, 0x1A))
    c.line(228, 96, 244, 112, (0xB0, 0x20, 0x18), 4)
    c.line(244, 96, 228, 112, (0xB0, 0x20, 0x18), 4)
    # the compass rose
    cx, cy = 270, 470
    c.ellipse(cx, cy, 26, 26, shade(PARCHMENT, 0.85))
    c.poly([(cx, cy - 30), (cx + 6, cy), (cx, cy + 30), (cx - 6, cy)], (0x6A, 0x3A, 0x1A))
    c.poly([(cx - 30, cy), (cx, cy - 6), (cx + 30, cy), (cx, cy + 6)], (0x8A, 0x5A, 0x2A))
    c.text(glyphs, "北", 14, cx, cy - 40, (0x6A, 0x3A, 0x1A))
    c.frame((0x8A, 0x5A, 0x2A), 4)
    return c.px


# ---------- the chapters ----------

# One look per chapter theme, in the order the story goes: town, bandits' hills, old
# temple, desert, sea, the blood-blade gate, snow peaks, the sword mountain.
THEMES = [
    ((0xA8, 0xD0, 0xE8), (0x7A, 0xA8, 0x5A), "town"),
    ((0xB8, 0xD8, 0xC8), (0x4A, 0x7A, 0x3A), "hills"),
    ((0xE8, 0xC8, 0x98), (0x7A, 0x6A, 0x4A), "temple"),
    ((0xF0, 0xD8, 0x90), (0xD0, 0xA8, 0x60), "desert"),
    ((0xA0, 0xC8, 0xF0), (0x3A, 0x6A, 0xA8), "sea"),
    ((0xC8, 0x80, 0x70), (0x6A, 0x3A, 0x2A), "gate"),
    ((0xD8, 0xE4, 0xF0), (0xF0, 0xF4, 0xF8), "snow"),
    ((0xB0, 0xB8, 0xD8), (0x6A, 0x6A, 0x7A), "peaks"),
]


def chapter(n):
    w, h = 180, 60
    sky, ground, kind = THEMES[(n - 1) % len(THEMES)]
    rng = random.Random(n)
    c = Canvas(w, h)
    c.bands(0, h * 0.7, shade(sky, 1.08), sky, 4)
    sun = (rng.randint(20, 160), rng.randint(10, 20))
    c.ellipse(sun[0], sun[1], 7, 7, (0xF8, 0xE8, 0xB0) if kind != "gate" else (0xE8, 0x60, 0x40))
    far = shade(ground, 0.8) if kind != "snow" else (0xB8, 0xC8, 0xD8)
    base = rng.randint(0, 40)
    for i in range(4):
        x = base + i * 50 + rng.randint(-10, 10)
        top = rng.randint(14, 28) if kind in ("hills", "snow", "peaks") else rng.randint(28, 36)
        c.poly([(x - 40, h * 0.72), (x, top), (x + 40, h * 0.72)], far)
        if kind in ("snow", "peaks"):
            c.poly([(x - 9, top + 9), (x, top), (x + 9, top + 9)], (0xFF, 0xFF, 0xFF))
    c.rect(0, h * 0.7, w, h, ground)
    if kind == "sea":
        for y in range(44, 60, 5):
            for x in range(rng.randint(0, 8), w, 18):
                c.rect(x, y, x + 8, y + 1, (0xD8, 0xE8, 0xF8))
    if kind in ("town", "gate", "temple"):
        roof = {"town": (0x8A, 0x3A, 0x2A), "gate": (0x3A, 0x1A, 0x14), "temple": (0x5A, 0x4A, 0x3A)}[kind]
        x = rng.randint(50, 130)
        c.rect(x - 16, 30, x + 16, 44, (0xE8, 0xD8, 0xB8) if kind != "gate" else (0x9A, 0x2A, 0x1A))
        c.poly([(x - 24, 31), (x, 18), (x + 24, 31)], roof)
        if kind == "temple":
            c.poly([(x - 16, 21), (x, 10), (x + 16, 21)], roof)
        c.rect(x - 4, 36, x + 4, 44, shade(roof, 0.8))
    if kind == "desert":
        for x in (rng.randint(20, 80), rng.randint(100, 160)):
            c.rect(x - 1, 34, x + 2, 46, (0x4A, 0x7A, 0x3A))
            c.rect(x - 5, 37, x - 1, 39, (0x4A, 0x7A, 0x3A))
    # the chapter's number in a seal at the left
    c.rect(4, 4, 26, 22, (0x8A, 0x2A, 0x20))
    c.text(GLYPHS, str(n), 14, 15, 13, (0xFF, 0xF0, 0xD0))
    c.frame(shade(ground, 0.5), 2)
    return c.px


GLYPHS = None


def main():
    global GLYPHS
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "ui", "myPic")
    os.makedirs(out, exist_ok=True)
    GLYPHS = make_icons.Glyphs()
    pictures = {"boss_%d" % n: boss(n, GLYPHS) for n in range(1, 7)}
    pictures["dig_map"] = dig_map(GLYPHS)
    for n in range(1, CHAPTERS + 1):
        pictures["chapter_%d" % n] = chapter(n)
    for name, px in sorted(pictures.items()):
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(make_icons.png(px))
    print("wrote %d scene pictures to %s" % (len(pictures), out))


if __name__ == "__main__":
    main()
