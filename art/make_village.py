#!/usr/bin/env python3
"""Draws the riverside village: Tovin the ferryman, the notice board and the river charm: python3 art/make_village.py

Tovin shares the villagers' body plan (frames of 24 x 32 pixels, facing right, seen from above at an angle) but wears
a slate-blue coat with a moss scarf and has dark hair, so he reads apart from Maren and from the player. The board is
a plank on two posts with pinned notes; the charm is a small river stone on a cord.

Writes content/sprites/ferryman.png and .json with his clips in content/anims/ferryman/ and the clip set
content/anims/ferryman.json, and content/sprites/notice-board.png and charm.png with their sprite files.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_player  # noqa: E402
import make_villager  # noqa: E402
from make_sprites import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

FERRYMAN = {
    "r": (74, 96, 132, 255),    # coat
    "R": (50, 66, 98, 255),     # coat shade
    "a": (104, 138, 72, 255),   # scarf
    "n": (58, 44, 40, 255),     # hair
    "N": (38, 30, 28, 255),     # hair shade
    "m": (120, 40, 48, 255),    # open mouth
}

PROPS = {
    "p": (128, 92, 60, 255),    # plank
    "P": (92, 64, 42, 255),     # plank shade
    "q": (236, 226, 196, 255),  # paper
    "x": (196, 70, 58, 255),    # pin
    "v": (112, 168, 184, 255),  # river stone
    "V": (70, 118, 140, 255),   # stone shade
    "y": (214, 190, 120, 255),  # cord
}

BOARD = [
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kppppppppppppk.",
    ".kpqqqqpppqqqPk.",
    ".kpqxqqpppqxqPk.",
    ".kpqqqqppqqqqPk.",
    ".kpqqqqppqqqqPk.",
    ".kpqqqqppqqqqPk.",
    ".kppppppqqqqpPk.",
    ".kpppppppppppPk.",
    ".kPPPPPPPPPPPPk.",
    ".kkkkkkkkkkkkkk.",
    "...kpk....kpk...",
    "...kpk....kpk...",
    "...kpk....kpk...",
    "...kpk....kpk...",
    "...kpk....kpk...",
    "...kPk....kPk...",
    "...kPk....kPk...",
    "..ooooooooooooo.",
]

CHARM = [
    "....kkkk....",
    "...ky..yk...",
    "...ky..yk...",
    "....kyyk....",
    "....kkkk....",
    "...kvvvvk...",
    "..kvvwvvVk..",
    "..kvvvvvVk..",
    "..kvvvvVVk..",
    "...kvVVVk...",
    "....kkkk....",
    "............",
]


def write_sprite(name, rows, pivot, note):
    write_png(os.path.join(ROOT, "sprites", name + ".png"), rows)
    with open(os.path.join(ROOT, "sprites", name + ".json"), "w") as file:
        file.write("// Made by art/make_village.py: " + note + "\n")
        json.dump({"type": "Sprite", "texture": "sprites/" + name + ".png", "pivot": pivot}, file)
        file.write("\n")


def main():
    import make_sprites

    # The villagers' figure reads its colours from the player's table; Tovin's own go over it.
    make_player.COLOURS.update(make_villager.COLOURS)
    make_player.COLOURS.update(FERRYMAN)
    make_sprites.PALETTE.update(make_player.COLOURS)
    make_villager.FRAMES = [(name, make_villager.figure(**args)) for name, args in [
        ("idle-0", {}), ("idle-1", {"bob": 1}), ("talk-0", {"talk": True}), ("talk-1", {"bob": 1}),
        ("walk-0", {"bob": 1, "stride": 2, "arm": -1}), ("walk-1", {"stride": 1}),
        ("walk-2", {"bob": 1, "stride": -2, "arm": 1}), ("walk-3", {"stride": -1}), ("bow-0", {"bow": 2, "arm": 1})]]
    make_villager.write_character("ferryman", make_villager.FRAMES, make_villager.CLIPS, "Tovin's",
                                  "art/make_village.py")
    make_sprites.PALETTE.update(PROPS)
    make_sprites.PALETTE["o"] = (0, 0, 0, 90)
    write_sprite("notice-board", BOARD, [0.5, 0.05], "the village notice board on its two posts.")
    write_sprite("charm", CHARM, [0.5, 0.5], "the river charm, a stone on a cord.")


if __name__ == "__main__":
    main()
