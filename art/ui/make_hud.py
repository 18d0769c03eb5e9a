#!/usr/bin/env python3
"""Draws the in-game HUD meters into content/sprites/ui/hud.png, with the sheet that cuts it: the health pip's frame
(plain and dented, for every third pip), its fill, the energy segment's frame (regular and full) and fill, and the
stamina bar's frame, which is sliced so that it stretches with the meter, the sliced gold frame of the selected
special's slot and the small frame behind a buff's icon. Run it from anywhere:
python3 art/ui/make_hud.py

Every piece is a cell of twelve pixels square, drawn as rows of characters of PALETTE; '.' is clear. The energy fill
covers only the middle half of its cell (a quarter to three quarters across), so a horizontal fill from 0.25 to 0.75
reads as empty to full.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cell_sheet import write_cell_sheet  # noqa: E402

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
    "slot-frame": [
        ".kkkkkkkkkk.",
        "kyyyyyyyyyyk",
        "kyokkkkkkoyk",
        "kyk......kok",
        "kyk......kok",
        "kyk......kok",
        "kyk......kok",
        "kyk......kok",
        "kyk......kok",
        "kyokkkkkkook",
        "kyoooooooook",
        ".kkkkkkkkkk.",
    ],
    "buff-frame": [
        "............",
        ".kkkkkkkkkk.",
        ".kMMMMMMMMk.",
        ".kM......Mk.",
        ".kM......Mk.",
        ".kM......Mk.",
        ".kM......Mk.",
        ".kM......Mk.",
        ".kM......Mk.",
        ".kMMMMMMMMk.",
        ".kkkkkkkkkk.",
        "............",
    ],
}

SLICED = {"bar-frame": [3, 3, 3, 3], "slot-frame": [3, 3, 3, 3]}


def main():
    write_cell_sheet("hud", CELL, PALETTE, PIECES, SLICED, "art/ui/make_hud.py", "the HUD's health pips, energy segments, stamina frame, special slot and buff frame.")


if __name__ == "__main__":
    main()
