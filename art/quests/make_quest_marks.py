#!/usr/bin/env python3
"""Draws the marks that float over characters and places with a quest for the player: python3 art/quests/make_quest_marks.py

Two frames of 10 x 14 pixels, drawn as rows of characters: "todo", a gold exclamation mark for something to begin or
to hand in, and "done", a pale question mark for a quest under way. Both have a dark outline and a soft shadow
below, so they read against grass, stone and water alike.

Writes content/sprites/quest-marks.png and .json.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_lines  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites")

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "y": (250, 214, 110, 255),  # gold
    "o": (214, 150, 60, 255),   # gold shade
    "w": (236, 232, 220, 255),  # pale
    "m": (150, 150, 170, 255),  # pale shade
    "s": (20, 18, 28, 110),     # shadow
}

TODO = """
...kkkk...
..kyyyyk..
..kyyyok..
..kyyyok..
..kyyyok..
...kyok...
...kyok...
...kyok...
....kk....
...kkkk...
...kyyok..
...kkkkk..
..........
...ssss...
"""

DONE = """
..kkkkkk..
.kwwwwwwk.
kwwmkkwwmk
kwmk.kwwmk
.kk..kwwmk
....kwwmk.
...kwwmk..
...kwmk...
....kk....
...kkkk...
...kwwmk..
...kkkkk..
..........
...ssss...
"""


def frame(picture):
    lines = [line for line in picture.strip("\n").split("\n")]
    assert all(len(line) == 10 for line in lines) and len(lines) == 14, "frames are 10 x 14"
    return lines


def main():
    frames = [frame(TODO), frame(DONE)]
    sheet = ["".join(parts) for parts in zip(*frames)]
    os.makedirs(OUT, exist_ok=True)
    write_lines(os.path.join(OUT, "quest-marks.png"), sheet, lambda char: PALETTE[char])
    description = {"type": "SpriteSheet", "texture": "sprites/quest-marks.png", "cell": [10, 14],
                   "pivot": [0.5, 0], "names": ["todo", "done"]}
    with open(os.path.join(OUT, "quest-marks.json"), "w") as file:
        file.write("// Made by art/quests/make_quest_marks.py: the marks over quest givers, 10 x 14 pixels.\n")
        json.dump(description, file, indent=4)
        file.write("\n")


if __name__ == "__main__":
    main()
