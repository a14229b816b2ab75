#!/usr/bin/env python3
"""Writes the demo pack's generated sprites (pure Python 3: zlib + struct, no imaging library).

  tools/make-demo-sprites.py [content-dir]

Outputs under <content-dir>/Resources/Sprites/:
  Boy.png + Boy.json          a boy, 16x24 frames: idle_0..1, walk_0..3 (facing right, pivot at the feet)
  Scenery.png + Scenery.json  background hills, a ground strip and a cloud
The output is the same on every run, so the committed files only change when this script does.
"""
import json
import os
import struct
import sys
import zlib

PPU = 16


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


class Canvas:
    CLEAR = (0, 0, 0, 0)

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[self.CLEAR] * width for _ in range(height)]

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Inclusive corners."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def outline(self, x0, y0, x1, y1, c):
        """Rings every filled pixel of the region with `c` on its transparent neighbours."""
        ring = []
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.px[y][x][3] != 0:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if x0 <= nx <= x1 and y0 <= ny <= y1 and self.px[ny][nx][3] != 0 and self.px[ny][nx] != c:
                        ring.append((x, y))
                        break
        for x, y in ring:
            self.set(x, y, c)


HAIR = (92, 56, 36, 255)
SKIN = (240, 196, 150, 255)
EYE = (40, 30, 40, 255)
SHIRT = (64, 120, 200, 255)
SLEEVE = (48, 96, 170, 255)
PANTS = (70, 60, 80, 255)
SHOE = (50, 36, 30, 255)
LINE = (30, 24, 32, 255)

# Leg x positions per walk frame: (back leg, front leg) as the left column of each 2-px leg.
WALK_LEGS = [(6, 8), (5, 9), (6, 8), (7, 7)]
WALK_ARM = [0, 1, 0, -1]


def draw_boy(c, ox, bob, legs, arm):
    """One 16x24 frame at x offset ox; bob lowers the upper body by that many pixels."""
    top = 2 + bob
    c.rect(ox + 5, top, ox + 10, top + 1, HAIR)  # crown
    c.rect(ox + 5, top + 2, ox + 10, top + 7, SKIN)  # face
    c.rect(ox + 5, top + 2, ox + 6, top + 4, HAIR)  # back of the head (he faces right)
    c.set(ox + 9, top + 4, EYE)
    c.rect(ox + 5, 10 + bob, ox + 10, 15, SHIRT)
    c.rect(ox + 7 + arm, 11 + bob, ox + 8 + arm, 14, SLEEVE)
    c.rect(ox + 7 + arm, 15, ox + 8 + arm, 15, SKIN)  # hand
    c.rect(ox + 5, 16, ox + 10, 18, PANTS)
    back, front = legs
    for lx in (back, front):
        c.rect(ox + lx, 19, ox + lx + 1, 21, PANTS)
        c.rect(ox + lx, 22, ox + lx + 2, 22, SHOE)
    c.outline(ox, 0, ox + 15, 23, LINE)


def boy(out_dir):
    names = ["idle_0", "idle_1"] + ["walk_%d" % i for i in range(4)]
    c = Canvas(16 * len(names), 24)
    draw_boy(c, 0, 0, WALK_LEGS[0], 0)
    draw_boy(c, 16, 1, WALK_LEGS[0], 0)
    for i in range(4):
        draw_boy(c, 32 + 16 * i, 1 if i % 2 else 0, WALK_LEGS[i], WALK_ARM[i])
    write_png(os.path.join(out_dir, "Boy.png"), c.width, c.height, c.px)
    sheet = {
        "type": "SpriteSheet",
        "texture": "Boy.png",
        "pixelsPerUnit": PPU,
        "pivot": [0.5, 1.0 / 24.0],  # the soles, one pixel above the frame's bottom row
        "sprites": [{"name": n, "rect": [16 * i, 0, 16, 24]} for i, n in enumerate(names)],
    }
    with open(os.path.join(out_dir, "Boy.json"), "w") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")


def scenery(out_dir):
    w, hills_h, ground_h, cloud_h = 320, 64, 48, 16
    c = Canvas(w, hills_h + ground_h + cloud_h)
    # Hills: two rolling bands made of integer parabolas, so the file is the same everywhere.
    for x in range(w):
        far = 20 + ((x * 7) % 160 - 80) ** 2 // 400
        near = 34 + ((x * 3 + 60) % 200 - 100) ** 2 // 500
        for y in range(far, hills_h):
            c.set(x, y, (150, 190, 170, 255))
        for y in range(min(near, hills_h), hills_h):
            c.set(x, y, (110, 160, 120, 255))
    # Ground strip: grass over earth with a few darker stones.
    g0 = hills_h
    c.rect(0, g0, w - 1, g0 + ground_h - 1, (150, 104, 70, 255))
    c.rect(0, g0, w - 1, g0 + 4, (96, 168, 72, 255))
    for x in range(0, w, 4):
        c.set(x, g0 + 5, (96, 168, 72, 255))
    for i in range(24):
        x = (i * 53) % (w - 3)
        y = g0 + 9 + (i * 7) % (ground_h - 12)
        c.rect(x, y, x + 2, y + 1, (120, 84, 58, 255))
    # Cloud.
    c0 = hills_h + ground_h
    white = (250, 250, 255, 255)
    c.rect(4, c0 + 8, 43, c0 + 13, white)
    c.rect(10, c0 + 4, 24, c0 + 8, white)
    c.rect(22, c0 + 2, 34, c0 + 8, white)
    write_png(os.path.join(out_dir, "Scenery.png"), c.width, c.height, c.px)
    sheet = {
        "type": "SpriteSheet",
        "texture": "Scenery.png",
        "pixelsPerUnit": PPU,
        "pivot": [0.5, 0],
        "sprites": [
            {"name": "hills", "rect": [0, 0, w, hills_h]},
            {"name": "ground", "rect": [0, g0, w, ground_h], "pivot": [0.5, 1]},
            {"name": "cloud", "rect": [0, c0, 48, cloud_h], "pivot": [0.5, 0.5]},
        ],
    }
    with open(os.path.join(out_dir, "Scenery.json"), "w") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    out_dir = os.path.join(content, "Resources", "Sprites")
    os.makedirs(out_dir, exist_ok=True)
    boy(out_dir)
    scenery(out_dir)
    print("wrote sprites to", os.path.normpath(out_dir))


if __name__ == "__main__":
    main()
