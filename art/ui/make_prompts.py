#!/usr/bin/env python3
"""Draws the inline button icons that texts show ("<icon=buttonSouth>") into content/sprites/ui/prompts.png, with
the sheet that cuts it and the glyph set that names its icons. Run it from anywhere: python3 art/ui/make_prompts.py

Each icon is nine pixels square, so that it sits centred in a line of the game's ten-pixel font. '#' is the ink,
'+' the lit part that says which control is meant, ':' a shade, '.' is clear.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_lines  # noqa: E402

CELL = 9
PALETTE = {
    ".": (0, 0, 0, 0),
    "#": (208, 210, 222, 255),
    ":": (104, 108, 124, 255),
    "+": (255, 214, 96, 255),
}

# Four face buttons as a diamond; the lit one is the one meant.
FACE = [
    "...:::...",
    "...:.:...",
    "...:::...",
    ":::...:::",
    ":.:...:.:",
    ":::...:::",
    "...:::...",
    "...:.:...",
    "...:::...",
]
FACE_SPOTS = {"buttonNorth": (3, 0), "buttonWest": (0, 3), "buttonEast": (6, 3), "buttonSouth": (3, 6)}

# The cross of the directional pad; the lit arm is the one meant, none for the whole pad.
DPAD = [
    "...###...",
    "...#.#...",
    "...#.#...",
    "####.####",
    "#.......#",
    "####.####",
    "...#.#...",
    "...#.#...",
    "...###...",
]
DPAD_ARMS = {
    "dpadUp": [(4, 1), (4, 2)],
    "dpadDown": [(4, 6), (4, 7)],
    "dpadLeft": [(1, 4), (2, 4)],
    "dpadRight": [(6, 4), (7, 4)],
}

ICONS = {
    "leftShoulder": [
        ".........",
        ".........",
        ".#######.",
        "#.+.....#",
        "#.+.....#",
        "#.+++...#",
        ".#######.",
        ".........",
        ".........",
    ],
    "rightShoulder": [
        ".........",
        ".........",
        ".#######.",
        "#.....+.#",
        "#.....+.#",
        "#...+++.#",
        ".#######.",
        ".........",
        ".........",
    ],
    "leftTrigger": [
        "..#####..",
        ".#.....#.",
        "#.+.....#",
        "#.+.....#",
        "#.+.....#",
        "#.+++...#",
        "#.......#",
        "#########",
        ".........",
    ],
    "rightTrigger": [
        "..#####..",
        ".#.....#.",
        "#.....+.#",
        "#.....+.#",
        "#.....+.#",
        "#...+++.#",
        "#.......#",
        "#########",
        ".........",
    ],
    "leftStick": [
        "..#####..",
        ".#.....#.",
        "#..+....#",
        "#..+....#",
        "#..+....#",
        "#..+++..#",
        "#.......#",
        ".#.....#.",
        "..#####..",
    ],
    "rightStick": [
        "..#####..",
        ".#.....#.",
        "#..++...#",
        "#..+.+..#",
        "#..++...#",
        "#..+.+..#",
        "#.......#",
        ".#.....#.",
        "..#####..",
    ],
    "start": [
        ".........",
        ".#######.",
        "#.......#",
        "#.+++++.#",
        "#.......#",
        "#.+++++.#",
        "#.......#",
        ".#######.",
        ".........",
    ],
    "select": [
        ".........",
        "#####....",
        "#...#....",
        "#..#####.",
        "#..#+++#.",
        "####+++#.",
        "...#+++#.",
        "...#####.",
        ".........",
    ],
}


def lit(picture, spots):
    rows = [list(row) for row in picture]
    for x, y in spots:
        rows[y][x] = "+"
    return ["".join(row) for row in rows]


def face(spot):
    x0, y0 = spot
    return lit(FACE, [(x0 + x, y0 + y) for y in range(3) for x in range(3)])


def all_icons():
    icons = {name: face(spot) for name, spot in FACE_SPOTS.items()}
    icons["dpad"] = DPAD
    icons.update({name: lit(DPAD, spots) for name, spots in DPAD_ARMS.items()})
    icons.update(ICONS)
    for name, rows in icons.items():
        if len(rows) != CELL or any(len(row) != CELL for row in rows):
            raise ValueError(f"{name} is not {CELL} pixels square")
    return icons


def write_png(path, lines):
    write_lines(path, lines, lambda char: PALETTE[char])


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    sprites = os.path.join(root, "sprites", "ui")
    glyphs = os.path.join(root, "ui", "glyphs")
    os.makedirs(sprites, exist_ok=True)
    os.makedirs(glyphs, exist_ok=True)
    icons = all_icons()
    names = list(icons)
    write_png(os.path.join(sprites, "prompts.png"), ["".join(icons[n][y] for n in names) for y in range(CELL)])
    sheet = {"type": "SpriteSheet", "texture": "sprites/ui/prompts.png", "cell": [CELL, CELL], "names": names}
    with open(os.path.join(sprites, "prompts.json"), "w") as file:
        file.write("// Made by art/ui/make_prompts.py: the inline icons of a gamepad's controls.\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")
    glyph_set = {"type": "GlyphSet", "sprites": {n: f"sprites/ui/prompts#{n}" for n in names}}
    with open(os.path.join(glyphs, "gamepad.json"), "w") as file:
        file.write("// Made by art/ui/make_prompts.py: what \"<icon=NAME>\" shows in texts while a gamepad plays.\n")
        json.dump(glyph_set, file, indent=4)
        file.write("\n")
    print(f"{len(names)} icons written")


if __name__ == "__main__":
    main()
