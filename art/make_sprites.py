#!/usr/bin/env python3
"""Turns the pixel art below into the PNG files of content/sprites. Run it from anywhere: python3 art/make_sprites.py

Each picture is drawn as rows of characters; every character names a colour of PALETTE and '.' is transparent.
Sheets are frames of one size laid side by side, cut by content/sprites/NAME.json.
"""

import os

from pngfile import write_lines

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "s": (238, 196, 150, 255),  # skin
    "h": (92, 54, 40, 255),     # hair
    "r": (176, 52, 58, 255),    # cloak
    "R": (120, 32, 44, 255),    # cloak shade
    "b": (58, 74, 122, 255),    # trousers
    "w": (236, 232, 220, 255),  # white
    "g": (78, 140, 72, 255),    # grass
    "G": (56, 108, 58, 255),    # grass shade
    "l": (118, 170, 88, 255),   # grass light
    "t": (104, 72, 50, 255),    # bark
    "T": (74, 50, 38, 255),     # bark shade
    "f": (62, 120, 66, 255),    # leaves
    "F": (40, 86, 52, 255),     # leaves shade
    "L": (126, 182, 92, 255),   # leaves light
    "y": (250, 214, 110, 255),  # flame
    "o": (236, 138, 60, 255),   # flame edge
    "m": (132, 136, 146, 255),  # stone
    "M": (88, 92, 104, 255),    # stone shade
    "n": (176, 180, 188, 255),  # stone light
    "a": (52, 98, 150, 255),    # water
    "A": (40, 76, 126, 255),    # water shade
    "q": (120, 170, 210, 255),  # water glint
    "d": (148, 112, 76, 255),   # earth
    "D": (120, 88, 60, 255),    # earth shade
}

HERO_IDLE_0 = """
......kkkk......
.....khhhhk.....
....khhhhhhk....
....khssssk.....
....ksksskk.....
....kssssk......
...krrrrrrk.....
..krrRrrRrrk....
..ksrrRRrrsk....
..kkrrrrrrkk....
...krrrrrrk.....
...kbbbbbbk.....
...kbbkkbbk.....
...kbbk.kbbk....
...kkk...kkk....
................
"""

HERO_IDLE_1 = """
................
......kkkk......
.....khhhhk.....
....khhhhhhk....
....khssssk.....
....ksksskk.....
....kssssk......
...krrrrrrk.....
..krrRrrRrrk....
..ksrrRRrrsk....
..kkrrrrrrkk....
...kbbbbbbk.....
...kbbkkbbk.....
...kbbk.kbbk....
...kkk...kkk....
................
"""

HERO_WALK_0 = """
......kkkk......
.....khhhhk.....
....khhhhhhk....
....khssssk.....
....ksksskk.....
....kssssk......
...krrrrrrk.....
..krrRrrRrrk....
..ksrrRRrrsk....
..kkrrrrrrkk....
...krrrrrrk.....
...kbbbbbbk.....
..kbbk..kbbk....
..kbk....kbbk...
..kkk.....kkk...
................
"""

GRASS = """
gggggggggggggggg
gglggggggggGgggg
ggggggGgggggggg.
gggggggggglggggg
gGggggggggggggGg
ggggglggggggggg.
ggggggggGggggggg
gglgggggggggglgg
ggggggggggggggg.
gggGggggglgggggg
gggggggggggggggg
glggggggggggGggg
ggggggGggggggggg
gggggggggglggggg
gGgggggggggggggg
ggggglgggggggGgg
"""

TREE = """
......kkkkkk......
....kkffLLffkk....
...kffLLffffffk...
..kfLLffffFfffFk..
..kfLffffffFffFk..
.kffffFffffffFffk.
.kfLfffffLfffffFk.
.kfffFfffffFfffFk.
.kFffffLfffffFFFk.
..kFfffffffFFFFk..
..kkFFFfFFFFFFkk..
....kkFFFFFFkk....
......ktTtk.......
......kttTk.......
......ktTtk.......
......kttTk.......
.....kttTttk......
....kkkkkkkkk.....
"""

LANTERN = """
...kkkk...
..kmnnmk..
..kkkkkk..
..kyyyyk..
..kyooyk..
..kyooyk..
..kyyyyk..
..kkkkkk..
...kmmk...
...kMmk...
...kmMk...
...kMmk...
...kmmk...
..kkkkkk..
"""

STONE_FRAME = """
kkkkkkkkkkkkkkkkkkkkkkkk
knnnnnnnnnnnnnnnnnnnnnnk
knmmmmmmmmmmmmmmmmmmmmMk
knmMMMMMMMMMMMMMMMMMMmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmM................mmMk
knmmmmmmmmmmmmmmmmmmmmMk
knmmmmmmmmmmmmmmmmmmmmMk
kMMMMMMMMMMMMMMMMMMMMMMk
kkkkkkkkkkkkkkkkkkkkkkkk
"""

SPARK = """
..w..
.wyw.
wyyyw
.wyw.
..w..
"""


WATER = """
aaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaa
aaqqqaaaaaaaaaaa
aaaaaaaaaaAAaaaa
aaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaa
aaaaaaaaqqqaaaaa
aaAAaaaaaaaaaaaa
aaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaqq
aaaaaaaaaAAaaaaa
aaaaaaaaaaaaaaaa
aaaaqqaaaaaaaaaa
aaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaa
"""

BANK = """
kkkkkkkkkkkkkkkk
nnmmmnnnmmmnnnmm
mmmMmmmmmMmmmmMm
MmmmmMMmmmmmMmmM
dDddDdddDddDdddD
kkkkkkkkkkkkkkkk
"""


# One leaf of a wooden gate, hinged on its left; the right leaf is this one mirrored.
GATE_DOOR = """
kkkkkkkkkkkkkkkk
kttttTtttttTtttk
kttttTtttttTtttk
kmmmmmmmmmmmmmmk
kMMMMMMMMMMMMMMk
kttttTtttttTtttk
kttttTtttttTtttk
kttttTtttttTtttk
kttttTtttttTtttk
kttttTtttttTnnMk
kttttTtttttTnMMk
kttttTtttttTtttk
kttttTtttttTtttk
kttttTtttttTtttk
kttttTtttttTtttk
kmmmmmmmmmmmmmmk
kMMMMMMMMMMMMMMk
kttttTtttttTtttk
kttttTtttttTtttk
kttttTtttttTtttk
kTTTTTTTTTTTTTTk
kkkkkkkkkkkkkkkk
"""


def rows(art):
    lines = [line for line in art.strip("\n").split("\n")]
    width = max(len(line) for line in lines)
    return [line.ljust(width, ".") for line in lines]


def side_by_side(*arts):
    parts = [rows(art) for art in arts]
    height = max(len(part) for part in parts)
    joined = []
    for y in range(height):
        joined.append("".join(part[y] if y < len(part) else "." * len(part[0]) for part in parts))
    return joined


def write_png(path, lines):
    write_lines(path, lines, lambda char: PALETTE[char])


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")
    os.makedirs(out, exist_ok=True)
    pictures = {
        "hero.png": side_by_side(HERO_IDLE_0, HERO_IDLE_1, HERO_WALK_0),
        "grass.png": rows(GRASS),
        "tree.png": rows(TREE),
        "lantern.png": rows(LANTERN),
        "stone-frame.png": rows(STONE_FRAME),
        "spark.png": rows(SPARK),
        "water.png": rows(WATER),
        "bank.png": rows(BANK),
        "gate-door.png": rows(GATE_DOOR),
    }
    for name, lines in pictures.items():
        write_png(os.path.join(out, name), lines)


if __name__ == "__main__":
    main()
