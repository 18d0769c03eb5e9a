#!/usr/bin/env python3
"""Draws the in-game HUD meters into content/sprites/ui/hud.png, with the sheet that cuts it: the health pip's frame
(plain and dented, for every third pip), its fill, the energy segment's frame (regular and full) and fill, and the
stamina bar's frame, which is sliced so that it stretches with the meter. Run it from anywhere:
python3 art/ui/make_hud.py

Every piece is a cell of twelve pixels square, drawn as rows of characters of PALETTE; '.' is clear. The energy fill
covers only the middle half of its cell (a quarter to three quarters across), so a horizontal fill from 0.25 to 0.75
reads as empty to full.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

CELL = 12
PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "e": (60, 58, 72, 255),     # empty socket
    "E": (40, 38, 50, 255),     # socket shade
    "r": (214, 62, 68, 255),    # health red
    "R": (140, 36, 48, 255),    # red shade
    "p": (255, 170, 160, 255),  # red glint
    "y": (255, 214, 96, 255),   # gold
    "o": (196, 140, 50, 255),   # gold shade
    "b": (86, 170, 240, 255),   # energy blue
    "B": (44, 96, 176, 255),    # blue shade
    "c": (200, 240, 255, 255),  # blue glint
    "m": (132, 136, 146, 255),  # stone
    "M": (88, 92, 104, 255),    # stone shade
}

PIECES = {
    "pip-frame": [
        "............",
        "..kkk..kkk..",
        ".keeekkeeek.",
        "keEeeeeeeeek",
        "keEeeeeeeeek",
        "keeeeeeeeeek",
        ".keeeeeeeek.",
        "..keeeeeek..",
        "...keeeek...",
        "....keek....",
        ".....kk.....",
        "............",
    ],
    "pip-frame-dented": [
        "............",
        "..kkk..kkk..",
        ".koookkoook.",
        "koEeeeeeeeok",
        "koEeeeeeeeok",
        "koeeeeeeeeok",
        ".koeeeeeeok.",
        "..koeeeeok..",
        "...koeeok...",
        "....kook....",
        ".....kk.....",
        "............",
    ],
    "pip-fill": [
        "............",
        "............",
        "..rrr..rrr..",
        ".rpprrrrrrR.",
        ".rprrrrrrrR.",
        ".rrrrrrrrrR.",
        "..rrrrrrRR..",
        "...rrrrRR...",
        "....rrRR....",
        ".....RR.....",
        "............",
        "............",
    ],
    "energy-frame": [
        "............",
        "...kkkkkk...",
        "..kMMMMMMk..",
        "..kMEEEEMk..",
        "..kMEEEEMk..",
        "..kMEEEEMk..",
        "..kMEEEEMk..",
        "..kMEEEEMk..",
        "..kMEEEEMk..",
        "..kMMMMMMk..",
        "...kkkkkk...",
        "............",
    ],
    "energy-frame-full": [
        "............",
        "...kkkkkk...",
        "..kyyyyyyk..",
        "..kyEEEEok..",
        "..kyEEEEok..",
        "..kyEEEEok..",
        "..kyEEEEok..",
        "..kyEEEEok..",
        "..kyEEEEok..",
        "..kooooook..",
        "...kkkkkk...",
        "............",
    ],
    "energy-fill": [
        "............",
        "............",
        "............",
        "....cbbb....",
        "....cbbB....",
        "....bbbB....",
        "....bbbB....",
        "....bbbB....",
        "....bBBB....",
        "............",
        "............",
        "............",
    ],
    "bar-frame": [
        "kkkkkkkkkkkk",
        "kmmmmmmmmmmk",
        "kmkkkkkkkkMk",
        "kmk......kMk",
        "kmk......kMk",
        "kmk......kMk",
        "kmk......kMk",
        "kmk......kMk",
        "kmk......kMk",
        "kmkkkkkkkkMk",
        "kMMMMMMMMMMk",
        "kkkkkkkkkkkk",
    ],
}

SLICED = {"bar-frame": [3, 3, 3, 3]}


def write_png(path, width, height, pixels):
    write_rgba(path, width, height, lambda x, y: pixels[y][x])


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    os.makedirs(out, exist_ok=True)
    names = list(PIECES)
    width, height = CELL * len(names), CELL
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for index, name in enumerate(names):
        assert len(PIECES[name]) == CELL, name
        for y, row in enumerate(PIECES[name]):
            assert len(row) == CELL, (name, y)
            for x, char in enumerate(row):
                pixels[y][index * CELL + x] = PALETTE[char]
    write_png(os.path.join(out, "hud.png"), width, height, pixels)
    for name, border in SLICED.items():
        cell = PIECES[name]
        write_png(os.path.join(out, "hud-" + name + ".png"), CELL, CELL, [[PALETTE[c] for c in row] for row in cell])
        with open(os.path.join(out, "hud-" + name + ".json"), "w") as file:
            file.write("// Made by art/ui/make_hud.py: sliced, so that its rim stays whole at any size.\n")
            json.dump({"type": "Sprite", "texture": "sprites/ui/hud-" + name + ".png", "border": border}, file)
            file.write("\n")
    sheet = {"type": "SpriteSheet", "texture": "sprites/ui/hud.png", "cell": [CELL, CELL], "names": names}
    with open(os.path.join(out, "hud.json"), "w") as file:
        file.write("// Made by art/ui/make_hud.py: the HUD's health pips, energy segments and stamina frame.\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")


if __name__ == "__main__":
    main()
