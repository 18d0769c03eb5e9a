#!/usr/bin/env python3
"""Draws the marks of the roguelike tutorial: python3 art/tutorial/make_tutorial_marks.py

"counter-pin", 11 x 13 pixels: a pale pointer over a small ring, its tip on the spot of an enemy that a dash can
counter right now. "home-sigil", 32 x 16 pixels: a ring of gold light laid on the floor, seen at an angle, where the tutorial
ends. Both have a dark outline so that they read against stone and grass.

Writes content/sprites/tutorial/counter-pin.png, home-sigil.png and their .json.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_lines  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "tutorial")

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "w": (236, 232, 220, 255),  # pale
    "c": (120, 210, 230, 255),  # counter accent
    "y": (250, 214, 110, 255),  # gold
    "o": (214, 150, 60, 255),   # gold shade
    "g": (250, 214, 110, 90),   # gold glow
}

COUNTER_PIN = """
..kkkkkkk..
.kccccccck.
kcwwcccwwck
kcwwwcwwwck
.kcwwwwwck.
..kcwwwck..
...kcwck...
....kwk....
.....k.....
...........
...kkkkk...
..kcccccck.
...kkkkk...
"""

HOME_SIGIL = """
..........kkkkkkkkkkkk..........
......kkkkyyyyyyyyyyyykkkk......
....kkyyyyoooooooooooyyyyykk....
...kyyooogggggggggggggoooyyyk...
..kyyoggggggggggggggggggggoyyk..
.kyyogggggggggyygggggggggggoyyk.
.kyoggggggggyyyyyyggggggggggoyk.
kyyogggggggyyyyyyyyggggggggggyyk
kyyogggggggyyyyyyyyggggggggggyyk
.kyoggggggggyyyyyyggggggggggoyk.
.kyyogggggggggyygggggggggggoyyk.
..kyyoggggggggggggggggggggoyyk..
...kyyooogggggggggggggoooyyyk...
....kkyyyyoooooooooooyyyyykk....
......kkkkyyyyyyyyyyyykkkk......
..........kkkkkkkkkkkk..........
"""


def lines_of(picture, width, height):
    lines = picture.strip("\n").split("\n")
    assert len(lines) == height and all(len(line) == width for line in lines), f"pictures are {width} x {height}"
    return lines


def write_sprite(name, lines, pivot, note):
    write_lines(os.path.join(OUT, name + ".png"), lines, lambda char: PALETTE[char])
    with open(os.path.join(OUT, name + ".json"), "w") as file:
        file.write(f"// Made by art/tutorial/make_tutorial_marks.py: {note}\n")
        json.dump({"type": "Sprite", "texture": f"sprites/tutorial/{name}.png", "pivot": pivot}, file)
        file.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write_sprite("counter-pin", lines_of(COUNTER_PIN, 11, 13), [0.5, 0.1], "where a dash counters now.")
    write_sprite("home-sigil", lines_of(HOME_SIGIL, 32, 16), [0.5, 0.5], "the floor light where the tutorial ends.")


if __name__ == "__main__":
    main()
