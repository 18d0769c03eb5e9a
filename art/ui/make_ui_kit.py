#!/usr/bin/env python3
"""Draws the small pieces of the menus into content/sprites/ui/kit.png, with the sheet that cuts it: bar segments
(filled, empty, locked), page marks (regular, selected, completed), a tab header and the highlight of a list entry.
Run it from anywhere: python3 art/ui/make_ui_kit.py

Every piece is a cell of eight pixels square, drawn as rows of characters of PALETTE; '.' is clear. The tab and the
highlight are sliced by a border of three pixels, so they stretch to any size.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

CELL = 8
PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "r": (196, 58, 64, 255),    # health red
    "R": (132, 36, 48, 255),    # red shade
    "p": (255, 150, 150, 255),  # red glint
    "e": (60, 58, 72, 255),     # empty slot
    "E": (40, 38, 50, 255),     # empty shade
    "m": (132, 136, 146, 255),  # stone
    "M": (88, 92, 104, 255),    # stone shade
    "y": (255, 214, 96, 255),   # gold
    "o": (196, 140, 50, 255),   # gold shade
    "w": (236, 232, 220, 255),  # white
    "t": (52, 48, 70, 255),     # tab face
    "T": (84, 78, 110, 255),    # tab rim
}

PIECES = {
    "pip-filled": [
        "..kkkk..",
        ".krrrrk.",
        "krprrrRk",
        "krrrrrRk",
        "krrrrrRk",
        "krrrrRRk",
        ".kRRRRk.",
        "..kkkk..",
    ],
    "pip-empty": [
        "..kkkk..",
        ".keeeek.",
        "keEeeeek",
        "keeeeeek",
        "keeeeeek",
        "keeeeeek",
        ".keeeek.",
        "..kkkk..",
    ],
    "pip-locked": [
        "..kkkk..",
        ".kmMMmk.",
        "kmMkkMmk",
        "kmkmmkmk",
        "kkkkkkkk",
        "kmmkkmmk",
        ".kmmmmk.",
        "..kkkk..",
    ],
    "mark-regular": [
        "........",
        "........",
        "...kk...",
        "..kMMk..",
        "..kMMk..",
        "...kk...",
        "........",
        "........",
    ],
    "mark-selected": [
        "........",
        "...kk...",
        "..kyyk..",
        ".kyywok.",
        ".kyyyok.",
        "..kook..",
        "...kk...",
        "........",
    ],
    "mark-completed": [
        "........",
        "........",
        "...kk...",
        "..kook..",
        "..kook..",
        "...kk...",
        "........",
        "........",
    ],
    "tab": [
        ".kkkkkk.",
        "kTTTTTTk",
        "kTttttTk",
        "kTttttTk",
        "kTttttTk",
        "kTttttTk",
        "kTttttTk",
        "kkkkkkkk",
    ],
    "highlight": [
        "yyyyyyyy",
        "y......y",
        "y......y",
        "y......y",
        "y......y",
        "y......y",
        "y......y",
        "yyyyyyyy",
    ],
}

SLICED = {"tab": [3, 3, 3, 3], "highlight": [2, 2, 2, 2]}


def write_png(path, width, height, pixels):
    write_rgba(path, width, height, lambda x, y: pixels[y][x])


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    os.makedirs(out, exist_ok=True)
    names = list(PIECES)
    width, height = CELL * len(names), CELL
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for index, name in enumerate(names):
        for y, row in enumerate(PIECES[name]):
            assert len(row) == CELL, (name, y)
            for x, char in enumerate(row):
                pixels[y][index * CELL + x] = PALETTE[char]
    write_png(os.path.join(out, "kit.png"), width, height, pixels)
    for name, border in SLICED.items():
        cell = PIECES[name]
        write_png(os.path.join(out, "kit-" + name + ".png"), CELL, CELL, [[PALETTE[c] for c in row] for row in cell])
        with open(os.path.join(out, "kit-" + name + ".json"), "w") as file:
            file.write("// Made by art/ui/make_ui_kit.py: sliced, so that its rim stays whole at any size.\n")
            json.dump({"type": "Sprite", "texture": "sprites/ui/kit-" + name + ".png", "border": border}, file)
            file.write("\n")
    sheet = {"type": "SpriteSheet", "texture": "sprites/ui/kit.png", "cell": [CELL, CELL], "names": names}
    with open(os.path.join(out, "kit.json"), "w") as file:
        file.write("// Made by art/ui/make_ui_kit.py: bar segments, page marks and menu pieces.\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")


if __name__ == "__main__":
    main()
