#!/usr/bin/env python3
"""Writes the demo pack's generated sprites (pure Python 3: zlib + struct, no imaging library).

  tools/make-demo-sprites.py [content-dir]

Outputs under <content-dir>/Resources/Sprites/:
  Boy.png + Boy.json          a boy, 16x24 frames: idle_0..1, walk_0..3 (facing right, pivot at the feet)
  Scenery.png + Scenery.json  background hills, a ground strip and a cloud
  Town.png + Town.json        the town's props: fence, crate, key, diary, puddle
  Grandma, Neighbour, Gardener .png + .json
                              the town's people, 20x32 frames: idle_0..1, walk_0..3, talk_0..1, with their
                              clips and animators under Resources/Anim/ (idle, walk, talk)
  Rooms.png + Rooms.json      the rooms: dusk sky, house and shed walls, floors, doors, door signs, the
                              street's house front, the lane's shed, the street lamp and its light
  Guide, Lulu, Postman, Walker .png + .json   the companions, the postman and the garden's walker, 16x24:
                              idle_0..1, walk_0..3, talk_0..1
  Emote.png + Emote.json      the emote balloon, 16x16 frames: <expression>_0..1 (and its animations)
  Lock.png + Lock.json        the house's cupboard with its code lock (closed, open) and the note
  Icons.png + Icons.json      the option wheel's and the toasts' icons, 16x16 each
  Weather.png + Weather.json  skies, rain clouds and cloud strips, rain and splashes, lightning, a bird, far hills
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


# ---- The town's people ------------------------------------------------------------------------------
# Each person has a figure of their own (20x32 frames, facing right, soles on the pivot line) and the
# clips idle, walk and talk; a person's say lines play "talk" and hand back to "idle".

PERSON_W, PERSON_H = 20, 32
FEET = 30  # the shoes' row; the outline takes the row below, where the pivot sits

GREY_HAIR = (214, 214, 224, 255)
GRAN_SKIN = (236, 192, 166, 255)
CARDIGAN = (176, 104, 168, 255)
CARDIGAN_DARK = (136, 76, 132, 255)
SKIRT = (92, 70, 132, 255)
STOCKING = (200, 180, 170, 255)
CANE = (126, 84, 48, 255)
GLASSES = (70, 70, 90, 255)

CAP = (58, 66, 92, 255)
MAN_SKIN = (214, 164, 124, 255)
MAN_HAIR = (70, 48, 34, 255)
JACKET = (62, 128, 92, 255)
JACKET_DARK = (44, 96, 68, 255)
COLLAR = (236, 232, 216, 255)
TROUSERS = (120, 96, 66, 255)

STRAW = (236, 204, 112, 255)
STRAW_DARK = (196, 160, 76, 255)
HATBAND = (190, 60, 50, 255)
BEARD = (168, 112, 64, 255)
CHECK = (206, 72, 60, 255)
CHECK_DARK = (160, 48, 44, 255)
OVERALLS = (66, 98, 162, 255)
OVERALLS_DARK = (48, 74, 128, 255)
BOOT = (74, 52, 38, 255)
CAN = (88, 164, 108, 255)
CAN_DARK = (60, 120, 80, 255)

# Per walk frame: the two legs' left columns (back, front) and the body's bob.
PERSON_WALK = [((8, 11), 0), ((7, 12), 1), ((8, 11), 0), ((9, 10), 1)]


def person_frames():
    frames = [("idle_0", dict(pose="idle", bob=0)), ("idle_1", dict(pose="idle", bob=1))]
    frames += [("walk_%d" % i, dict(pose="walk", bob=b, legs=l, step=i)) for i, (l, b) in enumerate(PERSON_WALK)]
    frames += [("talk_0", dict(pose="talk", bob=0, mouth=True)), ("talk_1", dict(pose="talk", bob=0, mouth=False,
                                                                                 raised=True))]
    return frames


PERSON_CLIPS = {
    "idle": dict(frames=["idle_0", "idle_1"], rate=2, loop=True),
    "walk": dict(frames=["walk_%d" % i for i in range(4)], rate=6, loop=True),
    "talk": dict(frames=["talk_0", "talk_1", "talk_0", "idle_0"], rate=5, loop=True),
}


def draw_grandma(c, ox, pose="idle", bob=0, legs=(8, 11), step=0, mouth=False, raised=False):
    """Small and stooped: a grey bun, glasses, a lilac cardigan, a long skirt and a cane."""
    top = 10 + bob
    c.rect(ox + 6, top, ox + 8, top + 2, GREY_HAIR)  # the bun behind her head
    c.rect(ox + 8, top + 1, ox + 13, top + 2, GREY_HAIR)
    c.rect(ox + 8, top + 3, ox + 13, top + 7, GRAN_SKIN)
    c.rect(ox + 8, top + 3, ox + 9, top + 5, GREY_HAIR)
    c.set(ox + 11, top + 4, GLASSES)
    c.set(ox + 13, top + 4, GLASSES)
    c.set(ox + 12, top + 4, GLASSES)
    c.set(ox + 12, top + 5, EYE)
    if mouth:
        c.rect(ox + 12, top + 7, ox + 13, top + 7, MOUTH)
    # Stooped back: the shoulders lean forward of the hips.
    c.rect(ox + 7, top + 8, ox + 13, top + 13, CARDIGAN)
    c.rect(ox + 6, top + 9, ox + 6, top + 12, CARDIGAN)
    c.rect(ox + 9, top + 9, ox + 9, top + 13, CARDIGAN_DARK)
    sway = (0, 1, 0, -1)[step] if pose == "walk" else 0
    c.rect(ox + 6, 24, ox + 13, 28, SKIRT)
    c.rect(ox + 5 + sway, 27, ox + 14 + sway, 28, SKIRT)
    for lx in legs:
        c.rect(ox + lx, 29, ox + lx + 1, 29, STOCKING)
        c.rect(ox + lx, FEET, ox + lx + 2, FEET, SHOE)
    # The cane in her front hand; while talking the hand leaves it and lifts.
    cx = ox + 15 + ((0, 1, 0, 0)[step] if pose == "walk" else 0)
    c.rect(cx, 20 + bob, cx, FEET, CANE)
    c.rect(cx - 1, 20 + bob, cx, 20 + bob, CANE)
    if raised:
        c.rect(ox + 13, top + 8, ox + 15, top + 9, CARDIGAN_DARK)
        c.rect(ox + 16, top + 7, ox + 16, top + 8, GRAN_SKIN)
    else:
        c.rect(ox + 12, top + 10, ox + 14, top + 11, CARDIGAN_DARK)
        c.set(ox + 14, 20 + bob, GRAN_SKIN)
    c.outline(ox, 0, ox + PERSON_W - 1, PERSON_H - 1, LINE)


def draw_neighbour(c, ox, pose="idle", bob=0, legs=(8, 11), step=0, mouth=False, raised=False):
    """Tall and lean: a flat cap, a moustache, a green jacket with a white collar."""
    top = 1 + bob
    c.rect(ox + 7, top, ox + 12, top + 2, CAP)
    c.rect(ox + 12, top + 2, ox + 15, top + 2, CAP)  # the peak
    c.rect(ox + 7, top + 3, ox + 12, top + 8, MAN_SKIN)
    c.rect(ox + 7, top + 3, ox + 8, top + 5, MAN_HAIR)
    c.set(ox + 13, top + 5, MAN_SKIN)  # nose
    c.set(ox + 11, top + 4, EYE)
    c.rect(ox + 10, top + 6, ox + 13, top + 6, MAN_HAIR)  # moustache
    if mouth:
        c.rect(ox + 11, top + 7, ox + 12, top + 7, MOUTH)
    c.rect(ox + 9, top + 9, ox + 11, top + 9, MAN_SKIN)
    c.rect(ox + 6, top + 10, ox + 13, top + 19, JACKET)
    c.rect(ox + 10, top + 10, ox + 12, top + 11, COLLAR)
    c.set(ox + 12, top + 14, JACKET_DARK)
    c.set(ox + 12, top + 17, JACKET_DARK)
    arm = (0, 1, 0, -1)[step] if pose == "walk" else 0
    if raised:
        c.rect(ox + 10, top + 12, ox + 15, top + 13, JACKET_DARK)
        c.rect(ox + 16, top + 11, ox + 16, top + 12, MAN_SKIN)
    else:
        c.rect(ox + 9 + arm, top + 11, ox + 10 + arm, top + 18, JACKET_DARK)
        c.rect(ox + 9 + arm, top + 19, ox + 10 + arm, top + 19, MAN_SKIN)
    c.rect(ox + 7, 21, ox + 12, 22, TROUSERS)
    for lx in legs:
        c.rect(ox + lx, 23, ox + lx + 1, FEET - 1, TROUSERS)
        c.rect(ox + lx, FEET, ox + lx + 2, FEET, SHOE)
    c.outline(ox, 0, ox + PERSON_W - 1, PERSON_H - 1, LINE)


def draw_gardener(c, ox, pose="idle", bob=0, legs=(8, 11), step=0, mouth=False, raised=False):
    """Broad and bearded under a wide straw hat: a red shirt, blue overalls, boots and a watering can."""
    top = 5 + bob
    c.rect(ox + 7, top, ox + 12, top + 2, STRAW)
    c.rect(ox + 7, top + 2, ox + 12, top + 2, HATBAND)
    c.rect(ox + 3, top + 3, ox + 17, top + 3, STRAW_DARK)  # the wide brim
    c.rect(ox + 7, top + 4, ox + 12, top + 8, MAN_SKIN)
    c.set(ox + 11, top + 5, EYE)
    c.rect(ox + 8, top + 7, ox + 13, top + 10, BEARD)
    c.rect(ox + 7, top + 4, ox + 7, top + 6, BEARD)
    if mouth:
        c.rect(ox + 11, top + 8, ox + 12, top + 8, MOUTH)
    c.rect(ox + 5, top + 11, ox + 14, top + 18, CHECK)
    for y in range(top + 11, top + 19, 2):
        c.rect(ox + 5, y, ox + 14, y, CHECK_DARK)
    c.rect(ox + 7, top + 13, ox + 12, top + 18, OVERALLS)  # the bib and its straps
    c.rect(ox + 7, top + 11, ox + 7, top + 12, OVERALLS)
    c.rect(ox + 12, top + 11, ox + 12, top + 12, OVERALLS)
    c.rect(ox + 6, 24, ox + 13, 25, OVERALLS)
    for lx in legs:
        c.rect(ox + lx - 1, 26, ox + lx + 1, 28, OVERALLS_DARK)
        c.rect(ox + lx - 1, 29, ox + lx + 2, FEET, BOOT)
    if raised:
        c.rect(ox + 14, top + 8, ox + 15, top + 12, CHECK_DARK)  # a wave
        c.rect(ox + 14, top + 6, ox + 15, top + 7, MAN_SKIN)
    else:
        c.rect(ox + 10, top + 12, ox + 11, top + 17, CHECK_DARK)
        c.rect(ox + 10, top + 18, ox + 11, top + 18, MAN_SKIN)
        # The watering can he carries, spout forward.
        swing = (0, 1, 0, -1)[step] if pose == "walk" else 0
        cy = top + 19 + (1 if swing > 0 else 0)
        c.rect(ox + 11, cy, ox + 15, cy + 4, CAN)
        c.rect(ox + 11, cy, ox + 15, cy, CAN_DARK)
        c.rect(ox + 16, cy + 1, ox + 16, cy + 1, CAN_DARK)
        c.rect(ox + 17, cy, ox + 18, cy, CAN_DARK)
    c.outline(ox, 0, ox + PERSON_W - 1, PERSON_H - 1, LINE)


PEOPLE = {"Grandma": draw_grandma, "Neighbour": draw_neighbour, "Gardener": draw_gardener}


def people(content, sprites_dir):
    anim_dir = os.path.join(content, "Resources", "Anim")
    for name, draw in PEOPLE.items():
        sheet(sprites_dir, name, PERSON_W, PERSON_H, person_frames(), [0.5, 1.0 / PERSON_H], draw)
        for clip, spec in PERSON_CLIPS.items():
            write_json(os.path.join(anim_dir, "%s_%s.json" % (name, clip)), clip_json(name, spec))
        write_json(os.path.join(anim_dir, name + ".json"), {
            "type": "AnimatorController",
            "defaultState": "idle",
            "states": [{"name": clip, "clip": "Anim/%s_%s" % (name, clip)} for clip in PERSON_CLIPS],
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


# ---- The rooms --------------------------------------------------------------------------------------
# Backdrops wide enough for the whole view (22 x 10 units), floors, doors and their signs, the street's
# lamp. Each piece is drawn on its own canvas and packed into Rooms.png.


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def shade(c, f):
    return tuple(min(255, int(c[i] * f)) for i in range(3)) + (c[3],)


VIEW_W = 352  # 22 units: the 20-unit view and a unit either side


def draw_sky():
    c = Canvas(VIEW_W, 192)
    top, mid, low = (34, 40, 92), (96, 92, 160), (238, 158, 124)
    for y in range(192):
        col = mix(top, mid, y / 90) if y < 90 else mix(mid, low, min(1.0, (y - 90) / 60))
        c.rect(0, y, VIEW_W - 1, y, col)
    for i in range(28):  # the first stars
        c.set((i * 89 + 13) % VIEW_W, (i * 37) % 60, (236, 236, 250, 255))
    return c


def draw_house_wall():
    c = Canvas(VIEW_W, 160)
    paper, stripe, dot = (232, 212, 174, 255), (218, 192, 150, 255), (200, 150, 130, 255)
    c.rect(0, 0, VIEW_W - 1, 159, paper)
    for x in range(0, VIEW_W, 12):
        c.rect(x, 0, x + 1, 159, stripe)
        for y in range(30, 128, 12):
            c.set(x + 6, y + (x // 12) % 2 * 6, dot)
    # The ceiling beam: the view's top edge lies about 27 rows down.
    beam, beam_light = (96, 64, 44, 255), (130, 90, 60, 255)
    c.rect(0, 0, VIEW_W - 1, 38, beam)
    c.rect(0, 38, VIEW_W - 1, 39, beam_light)
    panel, panel_dark = (150, 100, 66, 255), (122, 80, 52, 255)
    c.rect(0, 126, VIEW_W - 1, 127, beam_light)
    c.rect(0, 128, VIEW_W - 1, 153, panel)
    for x in range(4, VIEW_W, 24):
        c.rect(x, 132, x + 17, 132, panel_dark)
        c.rect(x, 132, x, 149, panel_dark)
    c.rect(0, 154, VIEW_W - 1, 159, beam)
    return c


def draw_floor(light, dark, seam):
    c = Canvas(VIEW_W, 48)
    for row in range(8):
        y0 = row * 6
        c.rect(0, y0, VIEW_W - 1, y0 + 5, light if row % 2 == 0 else dark)
        c.rect(0, y0 + 5, VIEW_W - 1, y0 + 5, seam)
        for x in range((row * 37) % 48, VIEW_W, 48):
            c.rect(x, y0, x, y0 + 4, seam)
    c.rect(0, 0, VIEW_W - 1, 0, shade(light, 1.15))
    return c


def draw_shed_wall():
    c = Canvas(VIEW_W, 160)
    a, b, seam = (116, 80, 54, 255), (104, 72, 48, 255), (70, 46, 32, 255)
    for i, x in enumerate(range(0, VIEW_W, 11)):
        c.rect(x, 0, x + 10, 159, a if i % 2 else b)
        c.rect(x + 10, 0, x + 10, 159, seam)
        c.rect(x + 4, 40 + (i * 29) % 90, x + 5, 41 + (i * 29) % 90, seam)  # knots
    beam = (70, 48, 34, 255)
    c.rect(0, 0, VIEW_W - 1, 36, beam)  # the roof beam, in view below its top rows
    for x0 in (40, 160, 280):
        for i in range(18):
            c.rect(x0 + i, 36 + i, x0 + i + 2, 36 + i, beam)  # braces
    # The end walls beyond the corner posts lie in shadow.
    for x in list(range(0, 80)) + list(range(272 + 8, VIEW_W)):
        for y in range(160):
            c.px[y][x] = shade(c.px[y][x], 0.55)
    for px in (80, 272):
        c.rect(px, 0, px + 7, 159, beam)
    # A small window with the evening outside, and a shelf with two jars.
    c.rect(140, 50, 163, 67, (70, 46, 32, 255))
    c.rect(142, 52, 161, 65, (110, 110, 170, 255))
    c.rect(142, 60, 161, 65, (200, 140, 130, 255))
    c.rect(151, 52, 152, 65, (70, 46, 32, 255))
    c.rect(196, 100, 236, 102, beam)
    c.rect(202, 92, 207, 99, (150, 170, 190, 255))
    c.rect(216, 94, 221, 99, (190, 160, 90, 255))
    c.rect(0, 154, VIEW_W - 1, 159, beam)
    return c


DOOR_W, DOOR_H = 22, 38


def draw_door(kind):
    """A door in its frame, bottom row on the floor line."""
    c = Canvas(DOOR_W, DOOR_H)
    if kind == "front":
        frame, leaf, panel = (236, 230, 214, 255), (168, 50, 54, 255), (140, 38, 44, 255)
    elif kind == "inner":
        frame, leaf, panel = (96, 64, 44, 255), (138, 92, 60, 255), (118, 78, 50, 255)
    else:  # the shed's plank door
        frame, leaf, panel = (64, 42, 30, 255), (150, 108, 70, 255), (112, 78, 50, 255)
    c.rect(0, 0, DOOR_W - 1, DOOR_H - 1, frame)
    c.rect(3, 3, DOOR_W - 4, DOOR_H - 1, leaf)
    if kind == "shed":
        for x in range(3, DOOR_W - 3, 4):
            c.rect(x, 3, x, DOOR_H - 1, panel)
        for i in range(DOOR_H - 14):
            c.set(4 + i * (DOOR_W - 8) // (DOOR_H - 14), DOOR_H - 6 - i, panel)  # the brace
        c.rect(3, 8, DOOR_W - 4, 9, panel)
        c.rect(3, DOOR_H - 7, DOOR_W - 4, DOOR_H - 6, panel)
    else:
        c.rect(6, 6, DOOR_W - 7, 14, (120, 140, 200, 255) if kind == "inner" else panel)  # a pane or a panel
        c.rect(6, 18, DOOR_W - 7, DOOR_H - 5, panel)
        c.rect(8, 20, DOOR_W - 9, DOOR_H - 7, leaf)
    c.rect(DOOR_W - 7, 20, DOOR_W - 6, 21, BRASS)  # the handle
    if kind == "front":
        c.rect(0, DOOR_H - 2, DOOR_W - 1, DOOR_H - 1, (150, 150, 156, 255))  # the step
    c.outline(0, 0, DOOR_W - 1, DOOR_H - 1, LINE)
    return c


def draw_hedge():
    """The garden's hedge, the width of the view, bumpy along the top and dotted with flowers."""
    c = Canvas(VIEW_W, 44)
    leaf, leaf_dark, leaf_light = (70, 130, 60, 255), (50, 100, 50, 255), (100, 160, 80, 255)
    for x in range(VIEW_W):
        top = 4 + ((x * 5) % 24 - 12) ** 2 // 36
        c.rect(x, top, x, 43, leaf)
        c.set(x, top, leaf_light)
    for i in range(90):
        x, y = (i * 37) % (VIEW_W - 2), 10 + (i * 23) % 32
        c.rect(x, y, x + 1, y + 1, leaf_dark if i % 3 else leaf_light)
    for i in range(24):  # the flowers
        x, y = (i * 61 + 7) % (VIEW_W - 2), 12 + (i * 17) % 26
        c.rect(x, y, x + 1, y + 1, ((230, 90, 130, 255), (250, 210, 70, 255), (240, 240, 250, 255))[i % 3])
    return c


def draw_door_garden():
    """The garden's gate: white palings between two posts, the sky showing between them."""
    c = Canvas(DOOR_W, DOOR_H)
    post, paling, rail = (96, 66, 44, 255), (236, 232, 220, 255), (190, 184, 170, 255)
    c.rect(0, 0, 2, DOOR_H - 1, post)
    c.rect(DOOR_W - 3, 0, DOOR_W - 1, DOOR_H - 1, post)
    for x in range(4, DOOR_W - 4, 3):
        c.rect(x, 10 - (x % 6 == 1), x + 1, DOOR_H - 1, paling)
    c.rect(3, 14, DOOR_W - 4, 15, rail)
    c.rect(3, DOOR_H - 8, DOOR_W - 4, DOOR_H - 7, rail)
    c.rect(DOOR_W - 7, 20, DOOR_W - 6, 21, BRASS)  # the latch
    return c


def draw_arch():
    """The open way out of an outdoor room: two posts, a cap and a climbing plant."""
    c = Canvas(40, 60)
    post, cap, leaf, leaf_dark = (130, 92, 60, 255), (96, 66, 44, 255), (90, 160, 80, 255), (60, 120, 60, 255)
    c.rect(3, 8, 6, 59, post)
    c.rect(33, 8, 36, 59, post)
    c.rect(0, 4, 39, 9, cap)
    c.rect(2, 2, 37, 3, cap)
    for i in range(26):
        x = (3, 6, 33, 36)[i % 4] + (i % 3) - 1
        y = 10 + (i * 17) % 44
        c.rect(x - 1, y, x + 1, y + 1, leaf if i % 2 else leaf_dark)
    for x in range(1, 39, 3):
        c.set(x, 1 + x % 2, leaf)
    c.outline(0, 0, 39, 59, LINE)
    return c


SIGN_W, SIGN_H = 22, 18
BOARD = (236, 214, 160, 255)
ICONS = {
    # Each line one row; letters are colours of the key below.
    "house": ["....rr....", "..rrrrrr..", ".rrrrrrrr.", "rrrrrrrrrr", ".wwwwwwww.", ".wbbwwddw.",
              ".wbbwwddw.", ".wwwwwddw."],
    "street": ["...yyyy...", "...yWWy...", "...yyyy...", "....kk....", "....kk....", "....kk....",
               "....kk....", "...kkkk..."],
    "lane": ["...gggg...", "..gggggg..", ".gggGgggg.", ".ggggggGg.", "..gggggg..", "....tt....",
             "....tt....", "..ssssss.."],
    "shed": ["....hh....", "..hhhhhh..", ".hhhhhhhh.", "pppppppppp", ".pPpddpPp.", ".pPpddpPp.",
             ".pPpddpPp.", ".pPpddpPp."],
    "garden": ["...ff.....", "..fccf....", "...ff..ff.", "....g.fccf", ".ll.g..ff.", "..llg..g..",
               "....g.gl..", "..ssssss.."],
    "hill": ["yy..kr....", "yy..krr...", "....k.....", "...gggg...", "..ggsgGg..", ".gGggsggg.",
             "gggggsgGgg", "ggggsggggg"],
}
ICON_COLOURS = {"r": (190, 60, 50, 255), "w": (250, 246, 236, 255), "b": (100, 150, 210, 255),
                "d": (120, 80, 50, 255), "y": (250, 200, 60, 255), "W": (255, 250, 220, 255),
                "k": (60, 64, 80, 255), "g": (80, 160, 70, 255), "G": (50, 120, 50, 255),
                "t": (120, 80, 50, 255), "s": (170, 150, 110, 255), "h": (90, 60, 44, 255),
                "p": (160, 110, 70, 255), "P": (130, 86, 54, 255),
                "f": (230, 90, 130, 255), "c": (250, 210, 70, 255), "l": (90, 170, 70, 255)}


def draw_door_sign(icon):
    """A board with a picture of where the door leads, readable without words in any language."""
    c = Canvas(SIGN_W, SIGN_H)
    c.rect(1, 1, SIGN_W - 2, SIGN_H - 2, BOARD)
    rows = ICONS[icon]
    ox, oy = (SIGN_W - 2 * len(rows[0])) // 2, (SIGN_H - 2 * len(rows)) // 2
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch != ".":
                c.rect(ox + 2 * x, oy + 2 * y, ox + 2 * x + 1, oy + 2 * y + 1, ICON_COLOURS[ch])
    c.outline(0, 0, SIGN_W - 1, SIGN_H - 1, LINE)
    return c


def draw_house_front():
    """The street side of grandma's house, left edge at the pivot; its door is a sprite of its own."""
    c = Canvas(112, 112)
    plaster, trim = (214, 170, 130, 255), (160, 110, 80, 255)
    c.rect(0, 24, 111, 111, plaster)
    for y in range(30, 112, 8):
        for x in range((y // 8) % 2 * 8, 112, 16):
            c.rect(x, y, x + 6, y, (200, 154, 116, 255))
    roof, roof_dark = (150, 62, 52, 255), (116, 44, 40, 255)
    for y in range(0, 24):
        c.rect(max(0, 20 - y), y, 111, y, roof if (y // 4) % 2 else roof_dark)
    c.rect(0, 24, 111, 26, trim)
    # A lit window: somebody is at home.
    c.rect(46, 42, 73, 67, trim)
    c.rect(48, 44, 71, 65, (252, 214, 120, 255))
    c.rect(59, 44, 60, 65, trim)
    c.rect(48, 54, 71, 55, trim)
    c.rect(44, 68, 75, 70, trim)
    c.outline(0, 0, 111, 111, LINE)
    return c


def draw_shed_front():
    """The shed as the lane sees it: planks under a sloping roof; its door is a sprite of its own."""
    c = Canvas(56, 64)
    a, b = (146, 96, 62, 255), (128, 84, 54, 255)
    for i, x in enumerate(range(2, 54, 5)):
        c.rect(x, 20, min(53, x + 4), 63, a if i % 2 else b)
    roof = (86, 58, 48, 255)
    for y in range(20):
        c.rect(max(0, 27 - y * 3 // 2), y, min(55, 28 + y * 3 // 2), y, roof)
    c.outline(0, 0, 55, 63, LINE)
    return c


LAMP_W, LAMP_H = 14, 74
GLASS_OFF = (70, 80, 104, 255)


def draw_lamp_post():
    """The street lamp as it stands switched off; the lit glass and its glow are the Lamp object."""
    c = Canvas(LAMP_W, LAMP_H)
    iron = (54, 58, 72, 255)
    c.rect(4, 66, 9, 73, iron)
    c.rect(6, 12, 7, 66, iron)
    c.rect(2, 0, 11, 2, iron)  # the hood
    c.rect(3, 3, 10, 10, GLASS_OFF)
    c.rect(3, 11, 10, 12, iron)
    c.rect(6, 3, 7, 10, iron)
    c.outline(0, 0, LAMP_W - 1, LAMP_H - 1, LINE)
    return c


def draw_lamp_lit():
    c = Canvas(LAMP_W, 14)
    c.rect(3, 3, 10, 10, GLASS_ON)
    c.rect(5, 5, 8, 8, (255, 252, 230, 255))
    return c


def draw_glow(w, h, colour, peak):
    """A soft oval of light, strongest in the middle."""
    c = Canvas(w, h)
    cx, cy = (w - 1) / 2, (h - 1) / 2
    for y in range(h):
        for x in range(w):
            d = ((x - cx) / (w / 2)) ** 2 + ((y - cy) / (h / 2)) ** 2
            if d < 1:
                c.px[y][x] = colour[:3] + (int(peak * (1 - d) ** 1.5),)
    return c


def draw_window():
    """A window of the house: the evening outside and two curtains."""
    c = Canvas(36, 40)
    frame, curtain = (110, 74, 50, 255), (190, 90, 100, 255)
    c.rect(2, 2, 33, 33, frame)
    for y in range(4, 32):
        c.rect(4, y, 31, y, mix((60, 64, 130), (236, 156, 122), (y - 4) / 28))
    c.rect(17, 4, 18, 31, frame)
    c.rect(4, 17, 31, 18, frame)
    c.rect(0, 0, 7, 37, curtain)
    c.rect(28, 0, 35, 37, curtain)
    c.rect(0, 34, 35, 36, frame)
    c.outline(0, 0, 35, 39, LINE)
    return c


def draw_picture():
    c = Canvas(20, 16)
    c.rect(0, 0, 19, 15, (170, 130, 60, 255))
    c.rect(2, 2, 17, 13, (150, 200, 230, 255))
    c.rect(2, 9, 17, 13, (100, 170, 90, 255))
    c.rect(11, 4, 13, 6, (250, 230, 120, 255))
    c.outline(0, 0, 19, 15, LINE)
    return c


# name, canvas maker, pivot (x from the left, y from the bottom; None: the sheet's bottom centre)
ROOM_PIECES = [
    ("sky", draw_sky, [0.5, 0]),
    ("house_wall", draw_house_wall, None),
    ("shed_wall", draw_shed_wall, None),
    ("floor_house", lambda: draw_floor((168, 116, 74, 255), (152, 104, 66, 255), (104, 70, 46, 255)), [0.5, 1]),
    ("floor_shed", lambda: draw_floor((120, 92, 64, 255), (108, 82, 58, 255), (70, 52, 36, 255)), [0.5, 1]),
    ("house_front", draw_house_front, [0, 0]),
    ("shed_front", draw_shed_front, None),
    ("door_front", lambda: draw_door("front"), None),
    ("door_inner", lambda: draw_door("inner"), None),
    ("door_shed", lambda: draw_door("shed"), None),
    ("door_garden", draw_door_garden, None),
    ("hedge", draw_hedge, None),
    ("arch", draw_arch, None),
    ("sign_house", lambda: draw_door_sign("house"), [0.5, 0.5]),
    ("sign_street", lambda: draw_door_sign("street"), [0.5, 0.5]),
    ("sign_lane", lambda: draw_door_sign("lane"), [0.5, 0.5]),
    ("sign_shed", lambda: draw_door_sign("shed"), [0.5, 0.5]),
    ("sign_garden", lambda: draw_door_sign("garden"), [0.5, 0.5]),
    ("lamp_post", draw_lamp_post, None),
    ("lamp_lit", draw_lamp_lit, [0.5, 0.5]),
    ("lamp_glow", lambda: draw_glow(96, 96, GLASS_ON, 120), [0.5, 0.5]),
    ("lamp_pool", lambda: draw_glow(72, 10, GLASS_ON, 110), [0.5, 0.5]),
    ("window", draw_window, [0.5, 0.5]),
    ("picture", draw_picture, [0.5, 0.5]),
    ("sign_hill", lambda: draw_door_sign("hill"), [0.5, 0.5]),
]


def rooms(sprites_dir):
    pieces = [(name, make(), pivot) for name, make, pivot in ROOM_PIECES]
    # Shelf packing: pieces left to right in rows of at most 512 pixels.
    width, x, y, row_h, placed = 512, 0, 0, 0, []
    for name, canvas, pivot in pieces:
        if x + canvas.width > width:
            x, y, row_h = 0, y + row_h, 0
        placed.append((name, canvas, pivot, x, y))
        x, row_h = x + canvas.width, max(row_h, canvas.height)
    sheet_canvas = Canvas(width, y + row_h)
    for _, canvas, _, px, py in placed:
        for yy in range(canvas.height):
            sheet_canvas.px[py + yy][px:px + canvas.width] = canvas.px[yy]
    write_png(os.path.join(sprites_dir, "Rooms.png"), sheet_canvas.width, sheet_canvas.height, sheet_canvas.px)
    sprites = []
    for name, canvas, pivot, px, py in placed:
        entry = {"name": name, "rect": [px, py, canvas.width, canvas.height]}
        if pivot is not None:
            entry["pivot"] = pivot
        sprites.append(entry)
    write_json(os.path.join(sprites_dir, "Rooms.json"), {
        "type": "SpriteSheet",
        "texture": "Rooms.png",
        "pixelsPerUnit": PPU,
        "pivot": [0.5, 0],
        "sprites": sprites,
    })


# ---- The emote balloon and the code lock's props -----------------------------------------------------

# The balloon's animator states, in the game's value order (the names are the state names).
EMOTES = ["empty", "exclamation1", "question", "exclamation2", "angry", "heart", "laugh", "smile", "sweat",
          "think", "upset", "idea", "exclamation"]
# 7x7 marks drawn in the bubble; '#' the mark's colour, 'o' a second colour.
EMOTE_MARKS = {
    "empty": [],
    "exclamation1": ["...#...", "...#...", "...#...", "...#...", ".......", "...#...", "......."],
    "exclamation": ["..##...", "..##...", "..##...", "..##...", ".......", "..##...", "......."],
    "exclamation2": ["..#..#.", "..#..#.", "..#..#.", "..#..#.", ".......", "..#..#.", "......."],
    "question": [".####..", "#....#.", ".....#.", "...##..", "...#...", ".......", "...#..."],
    "angry": ["#.#.#.#", ".#...#.", "#.....#", ".......", "#.....#", ".#...#.", "#.#.#.#"],
    "heart": [".##.##.", "#######", "#######", ".#####.", "..###..", "...#...", "......."],
    "laugh": [".......", "#.#.#.#", ".......", "#######", "#ooooo#", ".#ooo#.", "..###.."],
    "smile": [".......", ".#...#.", ".......", "#.....#", ".#...#.", "..###..", "......."],
    "sweat": ["...#...", "..###..", ".#####.", ".##o##.", ".#####.", "..###..", "......."],
    "think": [".......", ".......", ".......", ".......", ".......", "#..#..#", "......."],
    "upset": [".......", "##...##", ".......", ".......", "..###..", ".#...#.", "#.....#"],
    "idea": ["..###..", ".#ooo#.", ".#ooo#.", ".#ooo#.", "..###..", "..###..", "...#..."],
}
EMOTE_COLOURS = {"heart": HEART, "angry": (200, 50, 40, 255), "sweat": (90, 150, 220, 255),
                 "idea": (220, 170, 30, 255), "laugh": (220, 120, 40, 255)}


def draw_emote(c, ox, emote, bob):
    y0 = 1 - bob
    c.rect(ox + 2, y0, ox + 13, y0 + 10, BUBBLE)
    c.rect(ox + 1, y0 + 1, ox + 14, y0 + 9, BUBBLE)
    c.rect(ox + 6, y0 + 11, ox + 8, y0 + 11, BUBBLE)
    c.set(ox + 7, y0 + 12, BUBBLE)
    mark = EMOTE_COLOURS.get(emote, MARK)
    for y, row in enumerate(EMOTE_MARKS[emote]):
        for x, ch in enumerate(row):
            if ch == "#":
                c.set(ox + 4 + x, y0 + 2 + y, mark)
            elif ch == "o":
                c.set(ox + 4 + x, y0 + 2 + y, (250, 230, 150, 255) if emote == "idea" else MOUTH)
    c.outline(ox, 0, ox + 15, 15, LINE)


def emote_balloon(content, sprites_dir):
    frames = [("%s_%d" % (e, b), dict(emote=e, bob=b)) for e in EMOTES for b in (0, 1)]
    sheet(sprites_dir, "Emote", 16, 16, frames, [0.5, 0.0], draw_emote)
    anim_dir = os.path.join(content, "Resources", "Anim")
    for e in EMOTES:
        write_json(os.path.join(anim_dir, "Emote_%s.json" % e),
                   clip_json("Emote", dict(frames=["%s_0" % e, "%s_1" % e], rate=4, loop=True)))
    write_json(os.path.join(anim_dir, "Emote.json"), {
        "type": "AnimatorController",
        "defaultState": "empty",
        "states": [{"name": e, "clip": "Anim/Emote_" + e} for e in EMOTES],
    })
    sfx = {"sfxAngry": "Angry", "sfxExclamation": "Exclamation", "sfxIdea": "Idea", "sfxLaugh": "Laugh",
           "sfxQuestion": "Question", "sfxSweat": "Sweat", "sfxUpset": "Upset"}
    balloon = {"type": "ExpressionBalloonBox"}
    balloon.update({k: "event:/SFX/Emote/" + v for k, v in sfx.items()})
    write_json(os.path.join(content, "Resources", "ExpressionBalloon.json"), {
        "type": "Template",
        "object": {
            "name": "ExpressionBalloon",
            "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Emote#empty_0", "sortingLayer": "Characters",
                 "sortingOrder": 11, "color": "#FFFFFF00"},
                {"type": "Animator", "controller": "Anim/Emote"},
                balloon,
            ],
        },
    })


CUPBOARD = (140, 95, 60, 255)
CUPBOARD_DARK = (95, 62, 40, 255)
SHELF_BACK = (60, 40, 30, 255)
DIAL = (200, 200, 210, 255)
JAR = (240, 200, 120, 255)


def lock_props(sprites_dir):
    c = Canvas(64, 32)
    for ox, open_ in ((0, False), (24, True)):
        # A tall cupboard; closed its door carries a small dial lock, open it shows a shelf and a jar.
        c.rect(ox + 1, 2, ox + 22, 31, CUPBOARD)
        c.rect(ox + 1, 2, ox + 22, 3, CUPBOARD_DARK)
        if open_:
            c.rect(ox + 4, 6, ox + 19, 29, SHELF_BACK)
            c.rect(ox + 4, 18, ox + 19, 18, CUPBOARD_DARK)
            c.rect(ox + 8, 12, ox + 12, 17, JAR)
            c.rect(ox + 8, 11, ox + 12, 11, BOOK)
        else:
            c.rect(ox + 11, 6, ox + 12, 29, CUPBOARD_DARK)
            c.rect(ox + 14, 15, ox + 17, 18, DIAL)
            c.set(ox + 15, 16, LINE)
        c.outline(ox, 0, ox + 23, 31, LINE)
    # A note: a small paper with three lines of writing.
    c.rect(50, 20, 59, 29, PAGE)
    for y in (22, 24, 26):
        c.rect(52, y, 57, y, MARK)
    c.outline(48, 0, 63, 31, LINE)
    write_png(os.path.join(sprites_dir, "Lock.png"), c.width, c.height, c.px)
    names = [("cupboardClosed", 0, 24), ("cupboardOpen", 24, 24), ("note", 48, 16)]
    write_json(os.path.join(sprites_dir, "Lock.json"), {
        "type": "SpriteSheet",
        "texture": "Lock.png",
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


# ---- The companions, the postman and the garden's walker ---------------------------------------------

# Each has its own outline of figure and colours, so none reads as the boy: the guide a girl in a teal
# dress with long hair, the follower a small girl in pink with pigtails, the postman in a cap with a bag,
# the walker an old lady in a sun hat with a basket. Each has a sheet of their own.
COMPANION_PALETTES = {
    "guide": {"hair": (40, 40, 70, 255), "skin": (236, 190, 150, 255), "top": (29, 151, 173, 255),
              "sleeve": (22, 118, 136, 255), "bottom": (29, 151, 173, 255), "shoe": (60, 40, 50, 255)},
    "lulu": {"hair": (200, 120, 60, 255), "skin": (246, 206, 170, 255), "top": (215, 127, 176, 255),
             "sleeve": (190, 100, 150, 255), "bottom": (240, 180, 210, 255), "shoe": (120, 60, 90, 255)},
    "postman": {"hair": (40, 60, 120, 255), "skin": (214, 168, 128, 255), "top": (70, 110, 170, 255),
                "sleeve": (56, 90, 144, 255), "bottom": (40, 46, 70, 255), "shoe": (30, 30, 30, 255),
                "bag": (150, 100, 50, 255)},
    "walker": {"hair": (228, 228, 232, 255), "skin": (232, 196, 164, 255), "top": (236, 170, 60, 255),
               "sleeve": (206, 140, 44, 255), "bottom": (96, 120, 70, 255), "shoe": (90, 60, 40, 255),
               "hat": (240, 222, 150, 255), "band": (200, 70, 80, 255), "basket": (170, 120, 60, 255)},
}
COMPANIONS = {"guide": "Guide", "lulu": "Lulu", "postman": "Postman", "walker": "Walker"}


def draw_companion(c, ox, who, bob=0, legs=(6, 8), arm=0, mouth=False, raised=False):
    pal = COMPANION_PALETTES[who]
    small = who == "lulu"
    top = (6 if small else 2) + bob
    if who == "postman":
        c.rect(ox + 4, top - 1, ox + 11, top + 1, pal["hair"])  # cap with its peak ahead
    else:
        c.rect(ox + 5, top, ox + 10, top + 1, pal["hair"])
    c.rect(ox + 5, top + 2, ox + 10, top + 7, pal["skin"])
    c.rect(ox + 5, top + 2, ox + 6, top + 4, pal["hair"])
    c.set(ox + 9, top + 4, EYE)
    if mouth:
        c.rect(ox + 9, top + 6, ox + 10, top + 6, MOUTH)
    if who == "guide":
        c.rect(ox + 4, top + 2, ox + 5, top + 10, pal["hair"])  # long hair down the back
    if small:
        c.rect(ox + 3, top + 3, ox + 4, top + 5, pal["hair"])  # pigtails
        c.rect(ox + 11, top + 3, ox + 12, top + 5, pal["hair"])
    if who == "walker":
        c.rect(ox + 2, top, ox + 13, top, pal["hat"])  # the sun hat's wide brim
        c.rect(ox + 5, max(0, top - 2), ox + 10, top - 1, pal["hat"])
        c.rect(ox + 5, top - 1, ox + 10, top - 1, pal["band"])
    body_top = top + 8
    if who == "guide" or small:
        c.rect(ox + 5, body_top, ox + 10, 14, pal["top"])
        c.rect(ox + 4, 15, ox + 11, 18, pal["bottom"])  # skirt, wider at the hem
    elif who == "walker":
        c.rect(ox + 5, body_top, ox + 10, 14, pal["top"])
        c.rect(ox + 4, 15, ox + 11, 20, pal["bottom"])  # a long skirt
    else:
        c.rect(ox + 5, body_top, ox + 10, 15, pal["top"])
        c.rect(ox + 5, 16, ox + 10, 18, pal["bottom"])
        c.rect(ox + 3, 13, ox + 5, 16, pal["bag"])  # the post bag at his back
    if raised:
        c.rect(ox + 8, body_top + 1, ox + 12, body_top + 2, pal["sleeve"])  # a hand up as they speak
        c.rect(ox + 13, body_top - 1, ox + 13, body_top, pal["skin"])
    else:
        c.rect(ox + 7 + arm, body_top + 1, ox + 8 + arm, 14, pal["sleeve"])
        c.rect(ox + 7 + arm, 15, ox + 8 + arm, 15, pal["skin"])
        if who == "walker":
            c.rect(ox + 8 + arm, 15, ox + 11 + arm, 17, pal["basket"])  # the basket on her arm
    back, front = legs
    for lx in (back, front):
        if who != "walker":
            c.rect(ox + lx, 19, ox + lx + 1, 21, pal["skin"] if who != "postman" else pal["bottom"])
        else:
            c.rect(ox + lx, 21, ox + lx + 1, 21, pal["skin"])
        c.rect(ox + lx, 22, ox + lx + 2, 22, pal["shoe"])
    c.outline(ox, 0, ox + 15, 23, LINE)


def companions(content, sprites_dir):
    anim_dir = os.path.join(content, "Resources", "Anim")
    for who, name in COMPANIONS.items():
        frames = [("idle_0", {"who": who}), ("idle_1", {"who": who, "bob": 1})]
        for i in range(4):
            frames.append(("walk_%d" % i,
                           {"who": who, "bob": 1 if i % 2 else 0, "legs": WALK_LEGS[i], "arm": WALK_ARM[i]}))
        frames += [("talk_0", {"who": who, "mouth": True}), ("talk_1", {"who": who, "raised": True})]
        sheet(sprites_dir, name, 16, 24, frames, [0.5, 1.0 / 24.0], draw_companion)
        clips = {"idle": {"rate": 2, "loop": True, "frames": ["idle_0", "idle_1"]},
                 "walk": {"rate": 8, "loop": True, "frames": ["walk_%d" % i for i in range(4)]},
                 "run": {"rate": 16, "loop": True, "frames": ["walk_%d" % i for i in range(4)]},
                 "talk": {"rate": 5, "loop": True, "frames": ["talk_0", "talk_1", "talk_0", "idle_0"]}}
        if who in ("postman", "walker"):
            # Their own footsteps, one per foot down (the guide and Lulu walk quietly beside the boy).
            clips["walk"]["events"] = [(0.0, "WalkSound"), (0.25, "WalkSound")]
        for clip, spec in clips.items():
            write_json(os.path.join(anim_dir, "%s_%s.json" % (name, clip)), clip_json(name, spec))
        # The follower's states are named as its code plays them (idleA, walk, run).
        idle = "idleA" if who == "lulu" else "idle"
        write_json(os.path.join(anim_dir, name + ".json"), {
            "type": "AnimatorController",
            "defaultState": idle,
            "states": [{"name": idle, "clip": "Anim/%s_idle" % name}, {"name": "walk", "clip": "Anim/%s_walk" % name},
                       {"name": "run", "clip": "Anim/%s_run" % name}, {"name": "talk", "clip": "Anim/%s_talk" % name}],
        })


# The phone's on-screen buttons: a disc with a big glyph, and a lit one while a finger holds it.
TOUCH_GLYPHS = {
    "upleft": ["###..", "##...", "#.#..", "...#.", "....#"],
    "upright": ["..###", "...##", "..#.#", ".#...", "#...."],
    "downleft": ["....#", "...#.", "#.#..", "##...", "###.."],
    "downright": ["#....", ".#...", "..#.#", "...##", "..###"],
    "pause": [".....", "##.##", "##.##", "##.##", "....."],
    "confirm": [".###.", "#...#", "#...#", "#...#", ".###."],
}
TOUCH_BUTTONS = [
    ("Right", "right"), ("Up", "up"), ("Left", "left"), ("Down", "down"), ("Confirm", "confirm"),
    ("Cancel", "cross"), ("Special", "star"), ("Book", "book"), ("Pause", "pause"),
    ("UpLeft", "upleft"), ("UpRight", "upright"), ("DownLeft", "downleft"), ("DownRight", "downright"),
]


def touch_buttons(out_dir):
    size, scale = 26, 3
    c = Canvas(size * len(TOUCH_BUTTONS), size * 2)
    looks = [((28, 34, 56, 150), (236, 238, 246, 230)), ((236, 238, 246, 235), (28, 34, 56, 255))]
    for i, (_, glyph) in enumerate(TOUCH_BUTTONS):
        bitmap = TOUCH_GLYPHS.get(glyph) or GLYPH_BITMAPS[glyph]
        for row, (face, mark) in enumerate(looks):
            ox, oy = i * size, row * size
            r = size / 2 - 0.5
            for y in range(size):
                for x in range(size):
                    d = ((x - r) ** 2 + (y - r) ** 2) ** 0.5
                    if d <= r - 1.5:
                        c.set(ox + x, oy + y, face)
                    elif d <= r:
                        c.set(ox + x, oy + y, mark)
            g0 = (size - 5 * scale) // 2
            for gy, line in enumerate(bitmap):
                for gx, ch in enumerate(line):
                    if ch == "#":
                        c.rect(ox + g0 + gx * scale, oy + g0 + gy * scale, ox + g0 + gx * scale + scale - 1,
                               oy + g0 + gy * scale + scale - 1, mark)
    write_png(os.path.join(out_dir, "TouchButtons.png"), c.width, c.height, c.px)
    sprites = []
    for i, (name, _) in enumerate(TOUCH_BUTTONS):
        sprites.append({"name": "Touch_" + name, "rect": [size * i, 0, size, size]})
        sprites.append({"name": "Touch_" + name + "_Down", "rect": [size * i, size, size, size]})
    write_json(os.path.join(out_dir, "TouchButtons.json"),
               {"type": "SpriteSheet", "texture": "TouchButtons.png", "pixelsPerUnit": PPU, "sprites": sprites})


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
WHEEL_ICONS = [("talk", (250, 250, 250, 255)), ("examine", (250, 230, 150, 255)), ("interact", (240, 200, 160, 255)),
               ("dive", (170, 220, 250, 255)), ("letter", (250, 245, 225, 255)), ("star", (250, 210, 80, 255)),
               ("check", (140, 220, 120, 255)), ("bag", (200, 150, 100, 255)), ("page", (245, 235, 205, 255)),
               ("close", (250, 250, 250, 255))]


def icons(out_dir):
    size = 16
    c = Canvas(size * len(WHEEL_ICONS), size)
    ink = (30, 24, 32, 255)
    for i, (name, fill) in enumerate(WHEEL_ICONS):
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
        "sprites": [{"name": n, "rect": [size * i, 0, size, size]} for i, (n, _) in enumerate(WHEEL_ICONS)],
    })


# ---- Weather and sky --------------------------------------------------------------------------------

def weather(content, sprites_dir):
    """One sheet: three skies (4 px columns, stretched in the scenes), grey clouds, a bird, far hills, two
    tileable cloud strips, full-view rain frames with their ground splashes for light and heavy rain, and
    two lightning strikes that end on an empty frame."""
    vw = 320
    c = Canvas(vw * 6, 544)
    sprites = []

    def add(name, rect, pivot=(0.5, 0.5)):
        sprites.append({"name": name, "rect": list(rect), "pivot": list(pivot)})

    # Row 0 (192 px): skies as vertical gradients.
    for i, (name, top, bottom) in enumerate((("sky_normal", (96, 150, 220), (200, 226, 246)),
                                             ("sky_rain", (92, 104, 124), (150, 160, 172)),
                                             ("sky_heavy", (44, 50, 66), (96, 102, 116)))):
        for y in range(192):
            col = tuple(top[k] + (bottom[k] - top[k]) * y // 191 for k in range(3)) + (255,)
            c.rect(i * 4, y, i * 4 + 3, y, col)
        add(name, (i * 4, 0, 4, 192))
    for i, shade in enumerate(((150, 154, 164, 255), (120, 124, 136, 255))):
        x0 = 16 + i * 52
        c.rect(x0 + 2, 8, x0 + 45, 14, shade)
        c.rect(x0 + 8, 3, x0 + 24, 8, shade)
        c.rect(x0 + 20 + i * 4, 1, x0 + 36, 8, shade)
        add("cloud_rain_%d" % i, (x0, 0, 48, 16))
    for x, y in ((0, 0), (1, 1), (2, 2), (3, 1), (4, 2), (5, 1), (6, 0)):
        c.set(124 + x, y, (60, 60, 70, 255))
    add("bird", (124, 0, 7, 4))
    for x in range(vw):
        top = 8 + ((x * 5) % 128 - 64) ** 2 // 160
        c.rect(140 + x, min(top, 39), 140 + x, 39, (126, 150, 176, 255))
    add("far_hills", (140, 0, vw, 40), (0.5, 0))

    # Row 1 (200 px): rain, three frames per kind; streaks slant a little to the left.
    for k, (kind, count, length, colour) in enumerate((("rainNormal", 150, 4, (200, 214, 236, 180)),
                                                       ("rainHeavy", 420, 7, (210, 222, 244, 210)))):
        for f in range(3):
            x0 = (k * 3 + f) * vw
            # A fixed pseudo-random scatter: the same file on every run, and no bands.
            seed = 12345 + k * 7 + f
            for i in range(count):
                seed = (seed * 1103515245 + 12345) % 2147483648
                x = seed % vw
                seed = (seed * 1103515245 + 12345) % 2147483648
                y = seed % 200
                for j in range(length):
                    c.set(x0 + (x - j // 3) % vw, 192 + (y + j) % 200, colour)
            add("%s_%d" % (kind, f), (x0, 192, vw, 200))

    # Row 2 (24 px): cloud strips, dark bands whose wavy lower edge repeats every 160 px.
    for k, (shade, depth) in enumerate((((70, 76, 90, 240), 12), ((104, 110, 124, 220), 9))):
        for x in range(160):
            edge = min(23, depth + ((x * 4 + k * 40) % 80 - 40) ** 2 // 160)
            c.rect(k * 160 + x, 392, k * 160 + x, 392 + edge, shade)
        add("strip_%d" % (k + 1), (k * 160, 392, 160, 24))

    # Row 3 (8 px): splashes on the ground.
    for k, (kind, count) in enumerate((("rainNormal", 18), ("rainHeavy", 46))):
        for f in range(3):
            x0 = (k * 3 + f) * vw
            for i in range(count):
                x = x0 + (i * 71 + f * 23) % (vw - 4)
                c.set(x + 1, 416 + 5, (210, 222, 244, 200))
                c.set(x, 416 + 6, (210, 222, 244, 160))
                c.set(x + 2, 416 + 6, (210, 222, 244, 160))
            add("splash_%s_%d" % (kind, f), (x0, 416, vw, 8), (0.5, 0))

    # Row 4 (120 px): lightning, two bolts; each grows over three frames, then an empty frame.
    for b in range(2):
        for f in range(4):
            x0 = (b * 4 + f) * 24
            if f < 3:
                x, reach = 12, (40, 80, 120)[f]
                for y in range(reach):
                    if y % (6 + b * 3) == 0:
                        x += 2 if (y // (6 + b * 3) + b) % 2 else -2
                    x = max(2, min(21, x))
                    c.set(x0 + x, 424 + y, (255, 255, 236, 255))
                    c.set(x0 + x + 1, 424 + y, (190, 200, 255, 200))
            add("lightning%d_%d" % (b + 1, f), (x0, 424, 24, 120), (0.5, 1))

    write_png(os.path.join(sprites_dir, "Weather.png"), c.width, c.height, c.px)
    write_json(os.path.join(sprites_dir, "Weather.json"), {
        "type": "SpriteSheet", "texture": "Weather.png", "pixelsPerUnit": PPU, "pivot": [0.5, 0.5],
        "sprites": sprites})

    anim_dir = os.path.join(content, "Resources", "Anim")
    for name, prefix in (("Rain", ""), ("RainGround", "splash_")):
        for kind in ("rainNormal", "rainHeavy"):
            write_json(os.path.join(anim_dir, "%s_%s.json" % (name, kind)),
                       clip_json("Weather", {"rate": 12, "loop": True,
                                             "frames": ["%s%s_%d" % (prefix, kind, f) for f in range(3)]}))
        write_json(os.path.join(anim_dir, name + ".json"), {
            "type": "AnimatorController", "defaultState": "rainNormal",
            "states": [{"name": k, "clip": "Anim/%s_%s" % (name, k)} for k in ("rainNormal", "rainHeavy")]})
    for b in (1, 2):
        write_json(os.path.join(anim_dir, "Lightning_strike%d.json" % b),
                   clip_json("Weather", {"rate": 20, "loop": False,
                                         "frames": ["lightning%d_%d" % (b, f) for f in range(4)]}))
    write_json(os.path.join(anim_dir, "Lightning.json"), {
        "type": "AnimatorController", "defaultState": "VFX_lightningStrike1",
        "states": [{"name": "VFX_lightningStrike%d" % b, "clip": "Anim/Lightning_strike%d" % b} for b in (1, 2)]})


def main():
    repo = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "content")
    out_dir = os.path.join(content, "Resources", "Sprites")
    os.makedirs(out_dir, exist_ok=True)
    boy(out_dir)
    scenery(out_dir)
    zuzu(content, out_dir, repo)
    people(content, out_dir)
    balloon(content, out_dir)
    props(out_dir)
    town(out_dir)
    rooms(out_dir)
    button_glyphs(out_dir)
    companions(content, out_dir)
    emote_balloon(content, out_dir)
    lock_props(out_dir)
    touch_buttons(out_dir)
    icons(out_dir)
    weather(content, out_dir)
    print("wrote sprites and animations to", os.path.normpath(os.path.join(content, "Resources")))


if __name__ == "__main__":
    main()
