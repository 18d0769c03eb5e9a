#!/usr/bin/env python3
"""Draws the map screen's pieces into content/sprites/ui/map: python3 art/ui/make_map.py

area-N.png     the land of an area, a rounded patch with a rim and a few grass speckles, in white and greys: the map
               tints each one with a colour of its area's palette, so they are drawn without colour of their own
marks.png      16 x 16 cells, also white and tinted: tree, house, waves, tower, stones, ring, bell, bell-rim
pins.png       12 x 16 cells in their own colours: the player's pin, a quest's, a side quest's, a side quest's start
cursor.png     the selection marker over an area, and frame.png, the sliced parchment panel behind the map
Everything comes from a fixed seed, so every run gives the same files.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui", "map")
SCRIPT = "art/ui/make_map.py"

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
LIGHT = (222, 222, 222, 255)
MID = (176, 176, 176, 255)
DARK = (112, 112, 112, 255)

# Areas: name, width, height, seed. Each patch is drawn at its size in canvas pixels.
AREAS = [
    ("area-0", 112, 72, 3),
    ("area-1", 96, 64, 5),
    ("area-2", 88, 60, 8),
    ("area-3", 80, 56, 13),
    ("area-4", 104, 60, 21),
]


def write_png(name, width, height, pixels):
    write_rgba(os.path.join(OUT, name + ".png"), width, height, lambda x, y: pixels[y][x])


def write_json(name, sprite, about):
    with open(os.path.join(OUT, name + ".json"), "w") as file:
        file.write("// Made by " + SCRIPT + ": " + about + "\n")
        json.dump(sprite, file, indent=4 if sprite["type"] == "SpriteSheet" else None)
        file.write("\n")


def area_patch(width, height, seed):
    """A rounded patch whose edge wanders, so no two areas share an outline."""
    rng = random.Random(seed)
    bumps = [(rng.randint(2, 5), rng.uniform(0, math.tau), rng.uniform(0.04, 0.09)) for _ in range(3)]
    cx, cy = (width - 1) / 2, (height - 1) / 2

    def inside(x, y):
        dx, dy = (x - cx) / (width / 2 - 1), (y - cy) / (height / 2 - 1)
        angle = math.atan2(dy, dx)
        radius = 1 - sum(a * (1 + math.sin(n * angle + p)) / 2 for n, p, a in bumps)
        return (abs(dx) ** 2.6 + abs(dy) ** 2.6) ** (1 / 2.6) < radius

    pixels = [[CLEAR] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if not inside(x, y):
                continue
            edge = not all(inside(x + ox, y + oy) for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            near = not all(inside(x + ox, y + oy) for ox, oy in ((2, 0), (-2, 0), (0, 2), (0, 2), (1, 1), (-1, 1)))
            if edge:
                pixels[y][x] = DARK
            elif near and y > cy:
                pixels[y][x] = MID  # the lower rim reads as the patch's thickness seen from above
            else:
                pixels[y][x] = WHITE
    for _ in range(width * height // 90):
        x, y = rng.randrange(width), rng.randrange(height)
        if pixels[y][x] == WHITE and pixels[y][x - 1] == WHITE:
            pixels[y][x] = LIGHT
            pixels[y][x - 1] = LIGHT
    return pixels


MARK_COLOURS = {".": CLEAR, "w": WHITE, "l": LIGHT, "m": MID, "d": DARK}
MARKS = {
    "tree": [
        "................", "......dddd......", "....ddwwwwdd....", "...dwwwwwlwwd...", "..dwwwwwwwlwwd..",
        "..dwwwwwwwwlwd..", "..dwlwwwwwwlwd..", "...dwllwwwllwd..", "...ddwlllllwdd..", ".....dddmddd....",
        ".......dmd......", ".......dmd......", "......ddmdd.....", ".....dmmmmmd....", "................",
        "................",
    ],
    "house": [
        "................", ".......dd.......", "......dwwd......", ".....dwwwwd.....", "....dwwwwwwd....",
        "...dwwwwwwwwd...", "..ddddddddddd...", "...dlllllllld...", "...dlddlldddd...", "...dldwlldwld...",
        "...dlddlldwld...", "...dllllldwld...", "...dddddddddd...", "................", "................",
        "................",
    ],
    "waves": [
        "................", "................", "................", "..ww....ww....w.", ".wllw..wllw..wl.",
        "wl..lwwl..lwwl..", "................", "................", "....ww....ww....", "...wllw..wllw..w",
        "..wl..lwwl..lwwl", "................", "................", "................", "................",
        "................",
    ],
    "tower": [
        "................", ".....d.dd.d.....", ".....dwwwwd.....", ".....dwwwwd.....", "......dwwd......",
        "......dwld......", "......dwld......", "......dddd......", "......dwld......", "......dwld......",
        ".....dwwlld.....", ".....dwddld.....", "....dwwddlld....", "....dddddddd....", "................",
        "................",
    ],
    "stones": [
        "................", "................", "................", "...dd.......dd..", "..dwwd.....dwwd.",
        "..dwld.....dwld.", "..dwld..dd.dwld.", "..dwld.dwwddwld.", "..dlld.dwlddlld.", "..dmmd.dwld.dmmd",
        "...dd..dlld..dd.", ".......dmmd.....", "........dd......", "................", "................",
        "................",
    ],
    "ring": [
        "................", "................", ".....dddddd.....", "...ddwwwwwwdd...", "..dwwlddddlwwd..",
        ".dwld......dlwd.", ".dwd........dwd.", ".dwd........dwd.", ".dwld......dlwd.", "..dwwlddddlwwd..",
        "...ddwmmmmwdd...", ".....dddddd.....", "................", "................", "................",
        "................",
    ],
    "bell": [
        "................", "................", ".......dd.......", "......dwwd......", ".....dwwwld.....",
        "....dwwwwwld....", "....dwwwwwld....", "....dwwwwwld....", "...dwwwwwwwld...", "...dwwwwwwwld...",
        "..dddddddddddd..", "......dmmd......", ".......dd.......", "................", "................",
        "................",
    ],
    "bell-rim": [
        "......wwww......", "....ww....ww....", "...w........w...", "..w..........w..", ".w............w.",
        ".w............w.", "w..............w", "w..............w", "w..............w", "w..............w",
        ".w............w.", ".w............w.", "..w..........w..", "...w........w...", "....ww....ww....",
        "......wwww......",
    ],
}

PIN_COLOURS = {
    ".": CLEAR, "k": (27, 20, 32, 255), "w": (244, 235, 201, 255), "r": (200, 69, 47, 255), "R": (138, 44, 36, 255),
    "y": (232, 185, 58, 255), "o": (176, 126, 38, 255), "b": (79, 134, 198, 255), "B": (48, 86, 140, 255),
}
PINS = {
    "player": [
        "...kkkkkk...", "..krrrrrrk..", ".krrwwwwrRk.", ".krwwwwwwRk.", ".krwwkkwwRk.", ".krwwkkwwRk.",
        ".krwwwwwwRk.", ".krrwwwwrRk.", "..krrrrRRk..", "..krrrrRRk..", "...krrRRk...", "...krrRk....",
        "....krRk....", "....kRk.....", ".....k......", "............",
    ],
    "quest": [
        "............", ".....kk.....", "....kyyk....", "...kyyyyk...", "..kyywwyyk..", ".kyyywwyyok.",
        ".kyyywwyyok.", ".kyyywwyyok.", ".kyyyyyyyok.", "..kyywwyok..", "...kywwok...", "....kyok....",
        ".....kk.....", "............", "............", "............",
    ],
    "side-quest": [
        "............", ".....kk.....", "....kbbk....", "...kbbbbk...", "..kbbwwbbk..", ".kbbbwwbbBk.",
        ".kbbbwwbbBk.", ".kbbbwwbbBk.", ".kbbbbbbbBk.", "..kbbwwbBk..", "...kbwwBk...", "....kbBk....",
        ".....kk.....", "............", "............", "............",
    ],
    "side-quest-start": [
        "............", ".....kk.....", "....kwwk....", "...kwbbwk...", "..kwbwwbwk..", ".kwbbbbwbwk.",
        ".kwbbbwwbwk.", ".kwbbwwbbwk.", ".kwbbwwbbwk.", "..kwbbbbwk..", "...kwwwbk...", "....kwwk....",
        ".....kk.....", "............", "............", "............",
    ],
}

CURSOR = [
    "kkkkk.......kkkkk", "kyyyk.......kyyyk", "kykk.........kkyk", "kyk...........kyk", "kk.............kk",
    ".................", ".................", ".................", ".................", ".................",
    ".................", ".................", "kk.............kk", "kyk...........kyk", "kykk.........kkyk",
    "kyyyk.......kyyyk", "kkkkk.......kkkkk",
]


def rows(lines, colours):
    return [[colours[c] for c in line] for line in lines]


def sheet(name, cell, pieces, colours, about):
    names = list(pieces)
    width = cell[0] * len(names)
    pixels = [[CLEAR] * width for _ in range(cell[1])]
    for index, piece in enumerate(names):
        lines = pieces[piece]
        assert len(lines) == cell[1] and all(len(line) == cell[0] for line in lines), piece
        for y, line in enumerate(lines):
            for x, char in enumerate(line):
                pixels[y][index * cell[0] + x] = colours[char]
    write_png(name, width, cell[1], pixels)
    write_json(name, {"type": "SpriteSheet", "texture": "sprites/ui/map/" + name + ".png", "cell": list(cell),
                      "names": names}, about)


def parchment():
    """A 24 x 24 panel with a 6-pixel rim of rolled paper, sliced so it fits any size."""
    size, rim = 24, 6
    paper, fold, edge, ink = (220, 195, 138, 255), (184, 147, 90, 255), (138, 104, 71, 255), (58, 41, 51, 255)
    pixels = [[paper] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            d = min(x, y, size - 1 - x, size - 1 - y)
            if d == 0:
                pixels[y][x] = ink
            elif d == 1:
                pixels[y][x] = edge
            elif d < rim - 1 and (x + y) % 3 == 0:
                pixels[y][x] = fold
    return pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, seed in AREAS:
        write_png(name, width, height, area_patch(width, height, seed))
        write_json(name, {"type": "Sprite", "texture": "sprites/ui/map/" + name + ".png"},
                   "the land of an area, in greys, tinted by the map.")
    sheet("marks", (16, 16), MARKS, MARK_COLOURS, "the map's marks and bells, in greys, tinted by the map.")
    sheet("pins", (12, 16), PINS, PIN_COLOURS, "the pins of the player and of quests.")
    write_png("cursor", len(CURSOR[0]), len(CURSOR), rows(CURSOR, {".": CLEAR, "k": PIN_COLOURS["k"],
                                                                    "y": PIN_COLOURS["y"]}))
    write_json("cursor", {"type": "Sprite", "texture": "sprites/ui/map/cursor.png", "border": [6, 6, 6, 6]},
               "the selection marker, sliced so that it frames an area of any size.")
    write_png("frame", 24, 24, parchment())
    write_json("frame", {"type": "Sprite", "texture": "sprites/ui/map/frame.png", "border": [6, 6, 6, 6]},
               "the parchment behind the map, sliced.")


if __name__ == "__main__":
    main()
