#!/usr/bin/env python3
"""Writes the demo pack's generated sprites (pure Python 3: zlib + struct, no imaging library).

  tools/make-demo-sprites.py [content-dir]

Outputs under <content-dir>/Resources/Sprites/:
  Boy.png + Boy.json          a boy, 16x24 frames: idle_0..1, walk_0..3 (facing right, pivot at the feet)
  Scenery.png + Scenery.json  background hills, a ground strip and a cloud
  Town.png + Town.json        the town's props: fence, crate, key, diary, puddle
  Icons.png + Icons.json      the option wheel's and the toasts' icons, 16x16 each
The output is the same on every run, so the committed files only change when this script does.
"""
import json
import os
import re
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


# ---- The player -------------------------------------------------------------------------------------

BOOK = (200, 40, 50, 255)
PAGE = (250, 240, 220, 255)
MOUTH = (150, 60, 60, 255)
DUST = (200, 180, 150, 255)


def draw_zuzu(c, ox, bob=0, legs=(6, 8), arm=0, lean=0, face="side", eye_up=False, mouth=False,
              arms_up=False, book=False):
    """One 16x24 player frame at x offset ox. lean shifts the head and shirt (+ forward, - back);
    face "side" looks right, "three" is three quarters, "front" looks at the viewer."""
    top = 2 + bob
    hx = ox + 5 + lean
    c.rect(hx, top, hx + 5, top + 1, HAIR)
    c.rect(hx, top + 2, hx + 5, top + 7, SKIN)
    ey = top + (3 if eye_up else 4)
    if face == "side":
        c.rect(hx, top + 2, hx + 1, top + 4, HAIR)
        c.set(hx + 4, ey, EYE)
    elif face == "three":
        c.set(hx, top + 2, HAIR)
        c.set(hx + 2, ey, EYE)
        c.set(hx + 4, ey, EYE)
    else:
        c.set(hx + 1, ey, EYE)
        c.set(hx + 4, ey, EYE)
    if mouth:
        c.rect(hx + 3 if face == "side" else hx + 2, top + 6, hx + 4 if face == "side" else hx + 3, top + 6, MOUTH)
    sx = ox + 5 + (lean + 1) // 2
    c.rect(sx, 10 + bob, sx + 5, 15, SHIRT)
    if arms_up:
        c.rect(sx - 1, 4 + bob, sx - 1, 10 + bob, SLEEVE)
        c.rect(sx + 6, 4 + bob, sx + 6, 10 + bob, SLEEVE)
        c.set(sx - 1, 3 + bob, SKIN)
        c.set(sx + 6, 3 + bob, SKIN)
    elif book:
        c.rect(sx + 4, 10 + bob, sx + 8, 14 + bob, BOOK)
        c.rect(sx + 5, 11 + bob, sx + 7, 13 + bob, PAGE)
        c.rect(sx + 3, 12 + bob, sx + 4, 13 + bob, SKIN)
    else:
        c.rect(sx + 2 + arm, 11 + bob, sx + 3 + arm, 14, SLEEVE)
        c.rect(sx + 2 + arm, 15, sx + 3 + arm, 15, SKIN)
    c.rect(ox + 5, 16, ox + 10, 18, PANTS)
    for lx in legs:
        c.rect(ox + lx, 19, ox + lx + 1, 21, PANTS)
        c.rect(ox + lx, 22, ox + lx + 2, 22, SHOE)
    c.outline(ox, 0, ox + 15, 23, LINE)


RUN_LEGS = [(4, 10), (6, 8), (8, 6), (10, 4), (8, 6), (6, 8)]
ZUZU_FRAMES = (
    [("idle_%d" % i, dict(bob=i)) for i in range(2)]
    + [("walk_%d" % i, dict(bob=1 if i % 2 else 0, legs=WALK_LEGS[i], arm=WALK_ARM[i])) for i in range(4)]
    + [("run_%d" % i, dict(bob=1 if i % 3 == 1 else 0, legs=RUN_LEGS[i], arm=(1, 2, 1, -1, -2, -1)[i], lean=1))
       for i in range(6)]
    + [("walkTurn_0", dict(face="side")), ("walkTurn_1", dict(face="three")), ("walkTurn_2", dict(face="front"))]
    + [("runTurn_0", dict(lean=-1, legs=(8, 11))), ("runTurn_1", dict(lean=-1, face="three", legs=(7, 10))),
       ("runTurn_2", dict(face="front", legs=(5, 9)))]
    + [("brake_0", dict(lean=-2, legs=(8, 11), mouth=True)), ("brake_1", dict(lean=-1, legs=(7, 10), mouth=True)),
       ("brake_2", dict(legs=(6, 9)))]
    + [("idleB_%d" % i, dict(book=True, bob=i % 2)) for i in range(4)]
    + [("idleC_%d" % i, dict(eye_up=i in (1, 2), face="side" if i != 2 else "three")) for i in range(4)]
    + [("idleD_%d" % i, dict(arms_up=i in (1, 2), mouth=i in (1, 2), bob=1 if i == 3 else 0)) for i in range(4)]
)

# Clips: frames, frame rate, loop, events (time, function[, parameter]). Event times are what the player
# relies on: motion starts at SetReadyToMove, a turn ends at FinishTurn, a brake at BrakeEnd.
ZUZU_CLIPS = {
    "idle": dict(frames=["idle_0", "idle_1"], rate=2, loop=True),
    "walk": dict(frames=["walk_%d" % i for i in range(4)], rate=8, loop=True,
                 events=[(0.0, "SetReadyToMove"), (0.0, "stepSound"), (0.25, "stepSound")]),
    "run": dict(frames=["run_%d" % i for i in range(6)], rate=15, loop=True,
                events=[(0.0, "SetReadyToMove"), (0.0, "stepSound"), (0.0, "EmitRunParticle"),
                        (0.2, "stepSound"), (0.2, "EmitRunParticle")]),
    "walkTurn": dict(frames=["walkTurn_%d" % i for i in range(3)], rate=10, loop=False,
                     events=[(0.3, "FinishTurn")]),
    "runTurn": dict(frames=["runTurn_%d" % i for i in range(3)], rate=10, loop=False,
                    events=[(0.0, "EmitRunEndParticle"), (0.3, "FinishTurn")]),
    "brake": dict(frames=["brake_%d" % i for i in range(3)], rate=10, loop=False,
                  events=[(0.0, "EmitRunEndParticle"), (0.3, "BrakeEnd")]),
    "idleB": dict(frames=["idleB_%d" % i for i in range(4)], rate=4, loop=False,
                  events=[(1.0, "ResetIdleTimer", 0.0)]),
    "idleC": dict(frames=["idleC_%d" % i for i in range(4)], rate=4, loop=False,
                  events=[(1.0, "ResetIdleTimer", 0.0)]),
    "idleD": dict(frames=["idleD_%d" % i for i in range(4)], rate=4, loop=False,
                  events=[(1.0, "ResetIdleTimer", 0.0)]),
}
# States the controller plays by these names besides the table's (their case differs from it).
ZUZU_EXTRA_STATES = {"runTurn": "runTurn", "openBookOrrindive": "idle"}


def animation_state_names(header):
    """The state names of one character, in value order, from its table X(name) X(name) ..."""
    with open(header) as f:
        text = f.read()
    table = re.search(r"#define \w+\(X\) \\\n(.*?)\n// clang-format on", text, re.S).group(1)
    return re.findall(r"X\((\w+)\)", table)


def write_json(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=2)
        f.write("\n")


def sheet(out_dir, name, frame_w, frame_h, frames, pivot, draw):
    c = Canvas(frame_w * len(frames), frame_h)
    for i, (_, args) in enumerate(frames):
        draw(c, frame_w * i, **args)
    write_png(os.path.join(out_dir, name + ".png"), c.width, c.height, c.px)
    write_json(os.path.join(out_dir, name + ".json"), {
        "type": "SpriteSheet",
        "texture": name + ".png",
        "pixelsPerUnit": PPU,
        "pivot": pivot,
        "sprites": [{"name": n, "rect": [frame_w * i, 0, frame_w, frame_h]} for i, (n, _) in enumerate(frames)],
    })


def clip_json(sheet_name, spec):
    clip = {"type": "AnimationClip", "frameRate": spec["rate"], "loop": spec["loop"],
            "frames": ["Sprites/%s#%s" % (sheet_name, f) for f in spec["frames"]]}
    events = []
    for e in spec.get("events", []):
        ev = {"time": e[0], "function": e[1]}
        if len(e) > 2:
            ev["floatParameter"] = e[2]
        events.append(ev)
    if events:
        clip["events"] = events
    return clip


def zuzu(content, sprites_dir, repo):
    sheet(sprites_dir, "Zuzu", 16, 24, ZUZU_FRAMES, [0.5, 1.0 / 24.0], draw_zuzu)
    anim_dir = os.path.join(content, "Resources", "Anim")
    for name, spec in ZUZU_CLIPS.items():
        write_json(os.path.join(anim_dir, "Zuzu_%s.json" % name), clip_json("Zuzu", spec))
    names = animation_state_names(os.path.join(repo, "game", "world", "AnimationStateZuzu.h"))
    states = []
    for n in names[1:]:  # value 0 leaves the animator as it is: no state
        clip = n if n in ZUZU_CLIPS else "idle"
        states.append({"name": n, "clip": "Anim/Zuzu_" + clip})
    for n, clip in ZUZU_EXTRA_STATES.items():
        states.append({"name": n, "clip": "Anim/Zuzu_" + clip})
    write_json(os.path.join(anim_dir, "Zuzu.json"), {
        "type": "AnimatorController",
        "defaultState": "idle",
        "states": states,
        # Idle variants play once and hand back to idle; the player's timer counts again from there.
        "transitions": [{"from": v, "to": "idle", "hasExitTime": True, "exitTime": 1} for v in ("idleB", "idleC", "idleD")],
    })


# ---- The hint balloon and props ---------------------------------------------------------------------

BALLOON_SIGNS = ["signInteract", "signLeft", "signRight", "signUp", "signDown", "signCompanion"]
BUBBLE = (250, 250, 250, 255)
MARK = (60, 60, 90, 255)
HEART = (220, 70, 90, 255)


def draw_sign(c, ox, sign, bob):
    y0 = 1 - bob
    c.rect(ox + 1, y0, ox + 10, y0 + 8, BUBBLE)
    c.set(ox + 5, y0 + 9, BUBBLE)
    c.set(ox + 6, y0 + 9, BUBBLE)
    cx, cy = ox + 5, y0 + 4
    if sign == "signInteract":
        c.rect(cx, cy - 3, cx + 1, cy + 1, MARK)
        c.rect(cx, cy + 3, cx + 1, cy + 3, MARK)
    elif sign == "signCompanion":
        for dx, dy in ((-2, -1), (-1, -2), (0, -1), (1, -1), (2, -2), (3, -1)):
            c.set(cx + dx, cy + dy, HEART)
        c.rect(cx - 2, cy, cx + 3, cy, HEART)
        c.rect(cx - 1, cy + 1, cx + 2, cy + 1, HEART)
        c.rect(cx, cy + 2, cx + 1, cy + 2, HEART)
    else:
        for i in range(4):
            if sign == "signRight":
                c.rect(cx - 2 + i, cy - 3 + i, cx - 2 + i, cy + 3 - i, MARK)
            elif sign == "signLeft":
                c.rect(cx + 3 - i, cy - 3 + i, cx + 3 - i, cy + 3 - i, MARK)
            elif sign == "signUp":
                c.rect(cx - 3 + i, cy + 2 - i, cx + 4 - i, cy + 2 - i, MARK)
            else:
                c.rect(cx - 3 + i, cy - 2 + i, cx + 4 - i, cy - 2 + i, MARK)
    c.outline(ox, 0, ox + 11, 11, LINE)


def balloon(content, sprites_dir):
    frames = [("%s_%d" % (s, b), dict(sign=s, bob=b)) for s in BALLOON_SIGNS for b in (0, 1)]
    sheet(sprites_dir, "Balloon", 12, 12, frames, [0.5, 0.0], draw_sign)
    anim_dir = os.path.join(content, "Resources", "Anim")
    for s in BALLOON_SIGNS:
        write_json(os.path.join(anim_dir, "Balloon_%s.json" % s),
                   clip_json("Balloon", dict(frames=["%s_0" % s, "%s_1" % s], rate=3, loop=True)))
    write_json(os.path.join(anim_dir, "Balloon.json"), {
        "type": "AnimatorController",
        "defaultState": BALLOON_SIGNS[0],
        "states": [{"name": s, "clip": "Anim/Balloon_" + s} for s in BALLOON_SIGNS],
    })
    write_json(os.path.join(content, "Resources", "InteractionBalloon.json"), {
        "type": "Template",
        "object": {
            "name": "InteractionBalloon",
            "active": False,
            "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Balloon#signInteract_0", "sortingLayer": "Characters",
                 "sortingOrder": 10},
                {"type": "Animator", "controller": "Anim/Balloon"},
                {"type": "InteractionBalloon"},
            ],
        },
    })


POLE = (90, 90, 100, 255)
GLASS_ON = (255, 230, 120, 255)
PLATE = (230, 225, 210, 255)
WOOD = (150, 100, 60, 255)


def props(sprites_dir):
    c = Canvas(48, 32)
    # Lamp: a bulb hanging on its cord from above the frame, pivot at the bulb's foot.
    c.rect(7, 0, 8, 22, POLE)
    c.rect(5, 21, 10, 22, POLE)
    c.rect(5, 23, 10, 29, GLASS_ON)
    c.rect(6, 30, 9, 30, GLASS_ON)
    c.outline(0, 0, 15, 31, LINE)
    # Light switch on a stand.
    c.rect(23, 14, 24, 31, POLE)
    c.rect(20, 6, 27, 15, PLATE)
    c.rect(23, 8, 24, 11, SHIRT)
    c.outline(16, 0, 31, 31, LINE)
    # Signpost pointing right.
    c.rect(39, 14, 40, 31, WOOD)
    c.rect(34, 8, 44, 13, WOOD)
    c.rect(45, 9, 45, 12, WOOD)
    c.outline(32, 0, 47, 31, LINE)
    write_png(os.path.join(sprites_dir, "Props.png"), c.width, c.height, c.px)
    write_json(os.path.join(sprites_dir, "Props.json"), {
        "type": "SpriteSheet",
        "texture": "Props.png",
        "pixelsPerUnit": PPU,
        "pivot": [0.5, 1.0 / 32.0],
        "sprites": [{"name": n, "rect": [16 * i, 0, 16, 32]} for i, n in enumerate(["lamp", "switch", "sign"])],
    })


FENCE = (170, 120, 70, 255)
FENCE_DARK = (120, 80, 45, 255)
CRATE = (180, 130, 80, 255)
BRASS = (230, 190, 60, 255)
WATER = (90, 150, 220, 255)
WATER_LIGHT = (170, 210, 245, 255)
DESK = (120, 80, 50, 255)


def town(sprites_dir):
    c = Canvas(96, 32)
    # Fence: two posts and three planks, with a "closed" board across.
    for px in (1, 13):
        c.rect(px, 6, px + 1, 31, FENCE_DARK)
    for py in (10, 17, 24):
        c.rect(0, py, 15, py + 2, FENCE)
    c.rect(3, 13, 12, 15, BOOK)
    c.outline(0, 0, 15, 31, LINE)
    # Crate where the key waits.
    c.rect(18, 20, 29, 31, CRATE)
    c.rect(18, 20, 29, 21, FENCE_DARK)
    c.rect(18, 25, 29, 25, FENCE_DARK)
    c.outline(16, 0, 31, 31, LINE)
    # Key: a ring and a bit, resting on the crate's lid.
    c.rect(37, 15, 39, 17, BRASS)
    c.set(38, 16, (0, 0, 0, 0))
    c.rect(40, 16, 44, 16, BRASS)
    c.set(43, 17, BRASS)
    c.outline(32, 0, 47, 31, LINE)
    # Diary on a small desk.
    c.rect(49, 20, 62, 21, DESK)
    c.rect(50, 22, 51, 31, DESK)
    c.rect(60, 22, 61, 31, DESK)
    c.rect(52, 16, 59, 19, BOOK)
    c.rect(53, 17, 58, 18, PAGE)
    c.outline(48, 0, 63, 31, LINE)
    # Puddle: a flat oval with a glint.
    for y, (x0, x1) in zip(range(27, 32), ((70, 89), (67, 92), (66, 93), (67, 92), (70, 89))):
        c.rect(x0, y, x1, y, WATER)
    c.rect(72, 28, 77, 28, WATER_LIGHT)
    write_png(os.path.join(sprites_dir, "Town.png"), c.width, c.height, c.px)
    names = [("fence", 0, 16), ("crate", 16, 16), ("key", 32, 16), ("diary", 48, 16), ("puddle", 64, 32)]
    write_json(os.path.join(sprites_dir, "Town.json"), {
        "type": "SpriteSheet",
        "texture": "Town.png",
        "pixelsPerUnit": PPU,
        "pivot": [0.5, 0],
        "sprites": [{"name": n, "rect": [x, 0, w, 32]} for n, x, w in names],
    })


# The touch-button icons of the rich-text sprite set: "Mobile_" + each logical button, 12x12 each.
GLYPH_BITMAPS = {
    "up": ["..#..", ".###.", "#.#.#", "..#..", "..#.."],
    "down": ["..#..", "..#..", "#.#.#", ".###.", "..#.."],
    "left": ["..#..", ".#...", "#####", ".#...", "..#.."],
    "right": ["..#..", "...#.", "#####", "...#.", "..#.."],
    "dot": [".....", ".###.", ".###.", ".###.", "....."],
    "cross": ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "R": ["###..", "#..#.", "###..", "#.#..", "#..#."],
    "star": ["..#..", "#####", ".###.", ".#.#.", "#...#"],
    "book": ["#####", "#.#.#", "#.#.#", "#.#.#", "#####"],
    "P": ["###..", "#..#.", "###..", "#....", "#...."],
    "updown": ["..#..", ".###.", ".....", ".###.", "..#.."],
    "leftright": [".....", ".#.#.", "##.##", ".#.#.", "....."],
    "skip": ["#.#..", ".#.#.", "..#.#", ".#.#.", "#.#.."],
}
BUTTON_GLYPHS = [
    ("Up", "up"), ("Down", "down"), ("Left", "left"), ("Right", "right"), ("Interact", "dot"), ("Cancel", "cross"),
    ("Run", "R"), ("Special", "star"), ("BookMenu", "book"), ("BookMenuLeft", "left"), ("BookMenuRight", "right"),
    ("Pause", "P"), ("Arrow", "dot"), ("ArrowUpDown", "updown"), ("ArrowLeftRight", "leftright"),
    ("MoveLeft", "left"), ("MoveRight", "right"), ("SkipDialog", "skip"),
]


def button_glyphs(out_dir):
    size = 12
    c = Canvas(size * len(BUTTON_GLYPHS), size)
    face, mark = (58, 110, 165, 255), (245, 245, 245, 255)
    for i, (_, bitmap) in enumerate(BUTTON_GLYPHS):
        ox = i * size
        c.rect(ox + 1, 0, ox + size - 2, size - 1, face)
        c.rect(ox, 1, ox + size - 1, size - 2, face)
        for y, row in enumerate(GLYPH_BITMAPS[bitmap]):
            for x, ch in enumerate(row):
                if ch == "#":
                    c.set(ox + 3 + x, 3 + y, mark)
    write_png(os.path.join(out_dir, "ButtonGlyphs.png"), c.width, c.height, c.px)
    write_json(os.path.join(out_dir, "ButtonGlyphs.json"), {
        "type": "SpriteSheet",
        "texture": "ButtonGlyphs.png",
        "pixelsPerUnit": PPU,
        "sprites": [{"name": "Mobile_" + n, "rect": [size * i, 0, size, size]} for i, (n, _) in enumerate(BUTTON_GLYPHS)],
    })


# The option wheel's and the toasts' icons, 16x16 each: "#" the ink, "o" the fill, "." clear.
ICON_BITMAPS = {
    "talk": [
        "................",
        "..##########....",
        ".#oooooooooo#...",
        "#oooooooooooo#..",
        "#oo##oo##oo#o#..",
        "#oooooooooooo#..",
        "#oooooooooooo#..",
        ".#oooooooooo#...",
        "..####oo####....",
        "......#o#.......",
        ".......##.......",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "examine": [
        "................",
        "....#####.......",
        "...#ooooo#......",
        "..#oo###oo#.....",
        "..#o#...#o#.....",
        "..#o#...#o#.....",
        "..#oo###oo#.....",
        "...#ooooo##.....",
        "....#####o##....",
        ".........#oo#...",
        "..........#oo#..",
        "...........#oo#.",
        "............###.",
        "................",
        "................",
        "................",
    ],
    "interact": [
        "................",
        "......##........",
        ".....#oo#.......",
        ".....#oo#.......",
        ".....#oo###.....",
        ".....#oo#oo##...",
        "..##.#oo#oo#o#..",
        ".#oo##oooooooo#.",
        ".#ooooooooooo#..",
        "..#oooooooooo#..",
        "...#ooooooooo#..",
        "....#oooooo##...",
        ".....######.....",
        "................",
        "................",
        "................",
    ],
    "dive": [
        "................",
        ".......##.......",
        "......#oo#......",
        ".....#oooo#.....",
        "....#oo##oo#....",
        "...#oo#..#oo#...",
        "..#oo#....#oo#..",
        "..#o#......#o#..",
        "..#oo#....#oo#..",
        "...#oo####oo#...",
        "....#oooooo#....",
        ".....######.....",
        "................",
        "................",
        "................",
        "................",
    ],
    "letter": [
        "................",
        "................",
        ".##############.",
        ".#oo########oo#.",
        ".#o#oooooooo#o#.",
        ".#ooo#oooo#ooo#.",
        ".#ooooo##ooooo#.",
        ".#oooooooooooo#.",
        ".#oooooooooooo#.",
        ".#oooooooooooo#.",
        ".##############.",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    "star": [
        ".......##.......",
        "......#oo#......",
        "......#oo#......",
        ".....#oooo#.....",
        "######oooo######",
        "#oooooooooooooo#",
        ".#oooooooooooo#.",
        "..#oooooooooo#..",
        "...#oooooooo#...",
        "...#oooooooo#...",
        "..#oooo##oooo#..",
        "..#ooo#..#ooo#..",
        ".#oo##....##oo#.",
        ".###........###.",
        "................",
        "................",
    ],
    "check": [
        "................",
        "..............#.",
        ".............#o#",
        "............#oo#",
        "...........#oo#.",
        "..........#oo#..",
        ".#.......#oo#...",
        "#o#.....#oo#....",
        "#oo#...#oo#.....",
        ".#oo#.#oo#......",
        "..#oo#oo#.......",
        "...#ooo#........",
        "....#o#.........",
        ".....#..........",
        "................",
        "................",
    ],
    "bag": [
        "................",
        ".....######.....",
        "....#oooooo#....",
        "....#o####o#....",
        "..############..",
        ".#oooooooooooo#.",
        ".#oooooooooooo#.",
        ".#ooooo##ooooo#.",
        ".#ooooo##ooooo#.",
        ".#oooooooooooo#.",
        ".#oooooooooooo#.",
        ".#oooooooooooo#.",
        "..############..",
        "................",
        "................",
        "................",
    ],
    "page": [
        "................",
        "..#########.....",
        "..#ooooooo##....",
        "..#ooooooo#o#...",
        "..#oo###oo####..",
        "..#oooooooooo#..",
        "..#oo######oo#..",
        "..#oooooooooo#..",
        "..#oo######oo#..",
        "..#oooooooooo#..",
        "..#oo####oooo#..",
        "..#oooooooooo#..",
        "..############..",
        "................",
        "................",
        "................",
    ],
    "close": [
        "................",
        "................",
        "..##........##..",
        ".#oo#......#oo#.",
        "..#oo#....#oo#..",
        "...#oo#..#oo#...",
        "....#oo##oo#....",
        ".....#oooo#.....",
        ".....#oooo#.....",
        "....#oo##oo#....",
        "...#oo#..#oo#...",
        "..#oo#....#oo#..",
        ".#oo#......#oo#.",
        "..##........##..",
        "................",
        "................",
    ],
}
ICONS = [("talk", (250, 250, 250, 255)), ("examine", (250, 230, 150, 255)), ("interact", (240, 200, 160, 255)),
         ("dive", (170, 220, 250, 255)), ("letter", (250, 245, 225, 255)), ("star", (250, 210, 80, 255)),
         ("check", (140, 220, 120, 255)), ("bag", (200, 150, 100, 255)), ("page", (245, 235, 205, 255)),
         ("close", (250, 250, 250, 255))]


def icons(out_dir):
    size = 16
    c = Canvas(size * len(ICONS), size)
    ink = (30, 24, 32, 255)
    for i, (name, fill) in enumerate(ICONS):
        for y, row in enumerate(ICON_BITMAPS[name]):
            for x, ch in enumerate(row):
                if ch == "#":
                    c.set(i * size + x, y, ink)
                elif ch == "o":
                    c.set(i * size + x, y, fill)
    write_png(os.path.join(out_dir, "Icons.png"), c.width, c.height, c.px)
    write_json(os.path.join(out_dir, "Icons.json"), {
        "type": "SpriteSheet",
        "texture": "Icons.png",
        "pixelsPerUnit": PPU,
        "sprites": [{"name": n, "rect": [size * i, 0, size, size]} for i, (n, _) in enumerate(ICONS)],
    })


def main():
    repo = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "content")
    out_dir = os.path.join(content, "Resources", "Sprites")
    os.makedirs(out_dir, exist_ok=True)
    boy(out_dir)
    scenery(out_dir)
    zuzu(content, out_dir, repo)
    balloon(content, out_dir)
    props(out_dir)
    town(out_dir)
    button_glyphs(out_dir)
    icons(out_dir)
    print("wrote sprites and animations to", os.path.normpath(os.path.join(content, "Resources")))


if __name__ == "__main__":
    main()
