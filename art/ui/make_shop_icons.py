#!/usr/bin/env python3
"""Draws the icons of the shops and the skill tree into content/sprites/ui/shop.png, with the sheet that cuts it: the
two currencies, the wares of the meadow stall, the skills of the wayfarer's tree and the shrine that teaches them.
Run it from anywhere: python3 art/ui/make_shop_icons.py

Every icon is a cell of sixteen pixels square, drawn as rows of characters of PALETTE; '.' is clear. Each has a dark
outline so that it reads on the panels and on the grass alike.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import ICON_COLOURS, write_icon_sheet  # noqa: E402

CELL = 16
PALETTE = {
    **ICON_COLOURS,
    "c": (120, 200, 230, 255),  # skill blue
    "C": (60, 120, 180, 255),   # skill shade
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
    write_icon_sheet(out, "shop", ICONS, PALETTE, CELL, "Made by art/ui/make_shop_icons.py: currencies, wares and skills.")


if __name__ == "__main__":
    main()
