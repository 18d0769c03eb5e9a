#!/usr/bin/env python3
"""Draws two props of the meadow into content/sprites/world: python3 art/make_station_props.py

bell-post.png    a fast-travel station: a wooden post with a crossbar and a perch, 16 x 32
bell.png         the bell that hangs from the crossbar once the station is unlocked, 16 x 16
carved-stone.png a standing stone with a carving of the old ford on its face, 16 x 24, which shows a story picture
Seen from above at an angle, with a dark outline. Like all world art they hold palette indices, not colours: '0' to
'6' are the shades from darkest to lightest, 'g' and 'b' the green and blue accents, and a texel's red channel stores
its index in steps of 20 (shades 0 to 6, accents 7 to 11), as the world shader reads it.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import write_lines  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "world")
INDICES = {"k": 0, "1": 1, "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "g": 8, "b": 9, "y": 11}


def texel(char):
    return (0, 0, 0, 0) if char == "." else (INDICES[char] * 20, 0, 0, 255)



BELL_POST = [
    "................", "................", ".kkkkkkkkkkkkk..", "k4444444444443k.", "k3333333333332k.",
    ".kkkkkk43kkkkk..", "......k43k......", "......k43k......", "......k43k......", "......k43k......",
    "......k43k......", "....kkk43kkk....", "....k344332k....", "....kkk43kkk....", "......k43k......",
    "......k43k......", "......k43k......", "......k43k......", "......k43k......", "......k43k......",
    "......k43k......", "......k43k......", "......k42k......", "......k32k......", ".....kk32kk.....",
    "....k433221k....", "...kg43322g1k...", "...kkkkkkkkkk...", "....gg..g.gg....", "................",
    "................", "................",
]

BELL = [
    "................", ".......kk.......", "......k55k......", ".....k6yy5k.....", "....k6yyyy5k....",
    "....k6yyyy5k....", "....k6yyyy4k....", "...k6yyyyyy4k...", "...k6yyyyyy4k...", "..kkkkkkkkkkkk..",
    "......k44k......", ".......kk.......", "................", "................", "................",
    "................",
]

CARVED_STONE = [
    "................", "......kkkk......", ".....k5554k.....", "....k655544k....", "....k655544k....",
    "...k6555k442k...", "...k655k5442k...", "...k65k55442k...", "...k6b5b5b42k...", "...k65b5b5b2k...",
    "...k6555k442k...", "...k6b5b5b42k...", "...k65b5b5b2k...", "...k65555442k...", "...k65555442k...",
    "...k55555442k...", "...k54444322k...", "..kg44443322gk..", "..kkkkkkkkkkkk..", "...gg.g..g.gg...",
    "................", "................", "................", "................",
]


def main():
    props = (("bell-post", BELL_POST, [0.5, 0.125]), ("bell", BELL, [0.5, 0.5]), ("carved-stone", CARVED_STONE, [0.5, 0.2]))
    for name, lines, pivot in props:
        assert all(len(line) == 16 for line in lines), name
        write_lines(os.path.join(OUT, name + ".png"), lines, texel)
        with open(os.path.join(OUT, name + ".json"), "w") as file:
            file.write("// Made by art/make_station_props.py.\n")
            file.write('{ "type": "Sprite", "texture": "sprites/world/%s.png", "pivot": [%s, %s] }\n' % (name, *pivot))


if __name__ == "__main__":
    main()
