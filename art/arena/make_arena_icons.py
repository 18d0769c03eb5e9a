#!/usr/bin/env python3
"""Draws the arena's pieces into content/sprites/ui/arena.png, with the sheet that cuts it: the jade idol that unlocks
the regular fight (the golden one asks for the river idol), the fights' banners and the challenge board that
opens the arena menu. Run it from anywhere: python3 art/arena/make_arena_icons.py

Every piece is a cell of sixteen pixels square, drawn as rows of characters of PALETTE; '.' is clear. Each has a dark
outline so that it reads on the panels and on the grass alike.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import ICON_COLOURS, write_icon_sheet  # noqa: E402

CELL = 16
PALETTE = {
    **ICON_COLOURS,
    "g": (96, 196, 140, 255),   # jade
    "G": (40, 120, 90, 255),    # jade shade
}

# A squat seated figure with a round head: the idol, shaded on its right.
IDOL = [
    "................",
    "......kkkk......",
    ".....kawaaSk....",
    ".....kaaaaSk....",
    "......kaaSk.....",
    "....kkaaaaSkk...",
    "...kaawaaaaaSk..",
    "...kaakaaaSkSk..",
    "...kaakaaaSkSk..",
    "....kkaaaaSkk...",
    "....kaaaaaaSk...",
    "...kaaaSSaaaSk..",
    "...kaaSkkSaaSk..",
    "...kkkk..kkkkk..",
    "................",
    "................",
]


def idol(light, shade):
    return [row.replace("a", light).replace("S", shade) for row in IDOL]


# Crossed blades on a banner, for the fight entries.
BANNER = [
    "..kkkkkkkkkkkk..",
    "..kccccccccccCk.",
    "..kcwkccccckcCk.",
    "..kcckwcccwkcCk.",
    "..kccckwcwkccCk.",
    "..kcccckwkcccCk.",
    "..kccccwkwcccCk.",
    "..kcccwkcckwcCk.",
    "..kcckkcccckkCk.",
    "..kccccccccccCk.",
    "..kccccccccccCk.",
    "..kcccccCCcccCk.",
    "..kccccCkkCccCk.",
    "..kcccCk..kCcCk.",
    "..kkkkk....kkkk.",
    "................",
]


def banner(light, shade):
    return [row.replace("c", light).replace("C", shade) for row in BANNER]


ICONS = {
    "idol-jade": idol("g", "G"),
    "fight-regular": banner("r", "R"),
    "fight-golden": banner("y", "o"),
    # A wooden board on two legs with crossed blades painted on it.
    "board": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbbbbbbbbbbbBk.",
        ".kbwkbbbbbbkbBk.",
        ".kbbkwbbbbwkbBk.",
        ".kbbbkwbbwkbbBk.",
        ".kbbbbkwwkbbbBk.",
        ".kbbbbwkkwbbbBk.",
        ".kbbbwkbbkwbbBk.",
        ".kbbkkbbbbkkbBk.",
        ".kBBBBBBBBBBBBk.",
        ".kkkkkkkkkkkkkk.",
        "...kBk....kBk...",
        "...kBk....kBk...",
        "...kBk....kBk...",
        "...kkk....kkk...",
    ],
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    write_icon_sheet(out, "arena", ICONS, PALETTE, CELL,
                     "Made by art/arena/make_arena_icons.py: the jade idol, fight banners and the challenge board.")


if __name__ == "__main__":
    main()
