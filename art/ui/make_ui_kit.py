#!/usr/bin/env python3
"""Draws the small pieces of the menus into content/sprites/ui/kit.png, with the sheet that cuts it: bar segments
(filled, empty, locked, projected), page marks (regular, selected, completed), a tab header, the highlight of a list
entry, and the mark shown over something the player can inspect.
Run it from anywhere: python3 art/ui/make_ui_kit.py

Every piece is a cell of eight pixels square, drawn as rows of characters of PALETTE; '.' is clear. The tab and the
highlight are sliced by a border of three pixels, so they stretch to any size.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cell_sheet import write_cell_sheet  # noqa: E402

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
    "pip-projected": [
        "..yyyy..",
        ".yeeeey.",
        "yeEeeeey",
        "yeeeeeey",
        "yeeeeeey",
        "yeeeeeey",
        ".yeeeey.",
        "..yyyy..",
    ],
    "inspect": [
        ".kkkkkk.",
        "kwwwwwwk",
        "kwkwwkwk",
        "kwwwwwwk",
        ".kkwkkk.",
        "..kwk...",
        "...k....",
        "........",
    ],
}

SLICED = {"tab": [3, 3, 3, 3], "highlight": [2, 2, 2, 2]}


def main():
    write_cell_sheet("kit", CELL, PALETTE, PIECES, SLICED, "art/ui/make_ui_kit.py", "bar segments, page marks and menu pieces.")


if __name__ == "__main__":
    main()
