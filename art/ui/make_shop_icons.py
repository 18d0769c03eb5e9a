#!/usr/bin/env python3
"""Draws the icons of the shops and the skill tree into content/sprites/ui/shop.png, with the sheet that cuts it: the
two currencies, the wares of the meadow stall, the skills of the wayfarer's tree and the shrine that teaches them.
Run it from anywhere: python3 art/ui/make_shop_icons.py

Every icon is a cell of sixteen pixels square, drawn as rows of characters of PALETTE; '.' is clear. Each has a dark
outline so that it reads on the panels and on the grass alike.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

CELL = 16
PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "y": (255, 214, 96, 255),   # gold
    "o": (196, 140, 50, 255),   # gold shade
    "w": (250, 246, 230, 255),  # glint
    "c": (120, 200, 230, 255),  # skill blue
    "C": (60, 120, 180, 255),   # skill shade
        "b": (150, 100, 60, 255),   # wood
    "B": (100, 64, 40, 255),    # wood shade
    "r": (200, 70, 70, 255),    # ember
    "R": (130, 40, 50, 255),    # ember shade
    "m": (150, 150, 165, 255),  # stone
    "M": (95, 95, 112, 255),    # stone shade
}

ICONS = {
    # A coin stamped with a crown.
    "varodi": [
        "................",
        ".....kkkkkk.....",
        "...kkyyyyyykk...",
        "..kyywyyyyyyok..",
        "..kywyyyyyyyok..",
        ".kyyyykyykyyyok.",
        ".kyyyyokkoyyyok.",
        ".kyyykyyyykyyok.",
        ".kyyykkkkkkyyok.",
        ".kyyyyyyyyyyyok.",
        ".kyyyyyyyyyyook.",
        "..kyyyyyyyyook..",
        "..koyyyyyyoook..",
        "...kkoooooookk..",
        ".....kkkkkk.....",
        "................",
    ],
    # A four-pointed spark.
    "skill-point": [
        "................",
        ".......kk.......",
        "......kwck......",
        "......kcck......",
        ".....kccCCk.....",
        "..kkkkccCCkkkk..",
        ".kwccccccCCCCCk.",
        "..kkkkccCCkkkk..",
        ".....kccCCk.....",
        "......kcCk......",
        "......kcCk......",
        ".......kk.......",
        "................",
        "................",
        "................",
        "................",
    ],
    # A bronze token with a hole, for the ferry.
    "ferry-token": [
        "................",
        "................",
        "....kkkkkkkk....",
        "...koooyyyyok...",
        "..kooyyyyyyyok..",
        "..koyyykkyyyok..",
        "..koyykBBkyyok..",
        "..koyykBBkyyok..",
        "..koyyykkyyyok..",
        "..kooyyyyyyook..",
        "...koooooooook..",
        "....kkkkkkkkk...",
        "................",
        "................",
        "................",
        "................",
    ],
    # A wax candle with its flame.
    "candle": [
        "................",
        ".......kk.......",
        "......kyok......",
        "......kyyk......",
        ".......kk.......",
        "......kwwk......",
        ".....kwwwMk.....",
        ".....kwwwMk.....",
        ".....kwwwMk.....",
        ".....kwwwMk.....",
        ".....kwwwMk.....",
        "....kkwwwMkk....",
        "...kbbbbbbbBk...",
        "...kkkkkkkkkk...",
        "................",
        "................",
    ],
    # A heart with a rising breath: the skill that heals on a counter.
    "second-wind": [
        "................",
        "...kkk...kkk....",
        "..krrrk.krrrk...",
        ".krwrrrkrrrrRk..",
        ".krrrrrrrrrrRk..",
        ".krrrrrrrrrRRk..",
        "..krrrrrrrRRk...",
        "...krrrrrRRk....",
        "....krrrRRk.....",
        ".....krRRk..kk..",
        "......kRk..kcck.",
        ".......k..kcCk..",
        "..........kCk...",
        ".........kk.....",
        "................",
        "................",
    ],
    # A boot with a wing: the skill of the long dash.
    "swift-step": [
        "................",
        "..........kkk...",
        ".........kwcck..",
        "....kkk.kcccCk..",
        "...kBBBkkccCk...",
        "...kBbbBkCCk....",
        "...kBbbBkkk.....",
        "...kBbbBk.......",
        "...kBbbBBkkk....",
        "...kBbbbbbBBk...",
        "...kBbbbbbbbBk..",
        "...kkkkkkkkkkk..",
        "................",
        "................",
        "................",
        "................",
    ],
    # The shrine stone of the skill tree, with its spark.
    "shrine": [
        ".......kk.......",
        "......kcck......",
        ".......kk.......",
        ".....kkkkkk.....",
        "....kmmmmmMk....",
        "....kmkkkkMk....",
        "....kmkcCkMk....",
        "....kmkCCkMk....",
        "....kmkkkkMk....",
        "....kmmmmmMk....",
        "....kmmmmmMk....",
        "...kmmmmmmMMk...",
        "...kMMMMMMMMk...",
        "..kkkkkkkkkkkk..",
        "................",
        "................",
    ],
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    os.makedirs(out, exist_ok=True)
    names = list(ICONS)
    width, height = CELL * len(names), CELL
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for index, name in enumerate(names):
        assert len(ICONS[name]) == CELL, name
        for y, row in enumerate(ICONS[name]):
            assert len(row) == CELL, (name, y)
            for x, char in enumerate(row):
                pixels[y][index * CELL + x] = PALETTE[char]
    write_rgba(os.path.join(out, "shop.png"), width, height, lambda x, y: pixels[y][x])
    sheet = {"type": "SpriteSheet", "texture": "sprites/ui/shop.png", "cell": [CELL, CELL], "names": names}
    with open(os.path.join(out, "shop.json"), "w") as file:
        file.write("// Made by art/ui/make_shop_icons.py: currencies, wares and skills.\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")


if __name__ == "__main__":
    main()
