#!/usr/bin/env python3
"""Draws two props of the meadow into content/sprites/world: python3 art/make_station_props.py

bell-post.png    a fast-travel station: a wooden post with a crossbar and a perch, 16 x 32; the bell hangs from the
                 crossbar as its own sprite once the station is unlocked
carved-stone.png a standing stone with a carving of the old ford on its face, 16 x 24, which shows a story picture
Both are drawn as rows of the meadow palette's colours, seen from above at an angle, with a dark outline.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import write_lines  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "world")
COLOURS = {
    ".": (0, 0, 0, 0), "k": (27, 20, 32, 255), "1": (58, 41, 51, 255), "2": (94, 68, 57, 255),
    "3": (138, 104, 71, 255), "4": (184, 147, 90, 255), "5": (220, 195, 138, 255), "6": (244, 235, 201, 255),
    "g": (92, 154, 60, 255), "b": (79, 134, 198, 255),
}

BELL_POST = [
    "................", "................", ".kkkkkkkkkkkkk..", "k4444444444443k.", "k3333333333332k.",
    ".kkkkkk43kkkkk..", "......k43k......", "......k43k......", "......k43k......", "......k43k......",
    "......k43k......", "....kkk43kkk....", "....k344332k....", "....kkk43kkk....", "......k43k......",
    "......k43k......", "......k43k......", "......k43k......", "......k43k......", "......k43k......",
    "......k43k......", "......k43k......", "......k42k......", "......k32k......", ".....kk32kk.....",
    "....k433221k....", "...kg43322g1k...", "...kkkkkkkkkk...", "....gg..g.gg....", "................",
    "................", "................",
]

CARVED_STONE = [
    "................", "......kkkk......", ".....k5554k.....", "....k655544k....", "....k655544k....",
    "...k65bb5442k...", "...k6b55b442k...", "...k65bb5442k...", "...k655b5442k...", "...k6bbbb442k...",
    "...k65555442k...", "...k6k5k5442k...", "...k65k5k442k...", "...k65555442k...", "...k65555442k...",
    "...k55555442k...", "...k54444322k...", "..kg44443322gk..", "..kkkkkkkkkkkk..", "...gg.g..g.gg...",
    "................", "................", "................", "................",
]


def main():
    for name, lines, pivot in (("bell-post", BELL_POST, [0.5, 0.125]), ("carved-stone", CARVED_STONE, [0.5, 0.2])):
        assert all(len(line) == 16 for line in lines), name
        write_lines(os.path.join(OUT, name + ".png"), lines, lambda c: COLOURS[c])
        with open(os.path.join(OUT, name + ".json"), "w") as file:
            file.write("// Made by art/make_station_props.py.\n")
            file.write('{ "type": "Sprite", "texture": "sprites/world/%s.png", "pivot": [%s, %s] }\n' % (name, *pivot))


if __name__ == "__main__":
    main()
