#!/usr/bin/env python3
"""Draws the ground marks that warn of enemy attacks into content/sprites/enemies. Run it from anywhere:
python3 art/make_telegraph_sprites.py

The area marker is a round mark on the ground, 16 x 16 (one unit): a bold rim and a sparse dither inside, so that
the floor still shows through. It is drawn unlit in the warning red of the enemies' telegraphs, like their motes,
and attacks stretch it to the shape of their blast.
"""

import os

from pngfile import write_lines

# The warning red, its darker edge, and clear.
COLOURS = {
    "r": (200, 69, 47, 230),
    "d": (120, 36, 30, 200),
    ".": (0, 0, 0, 0),
}


def area_marker(size=16):
    lines = []
    centre = (size - 1) / 2
    outer = size / 2
    for y in range(size):
        line = ""
        for x in range(size):
            distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if distance > outer:
                line += "."
            elif distance > outer - 1:
                line += "d"
            elif distance > outer - 2:
                line += "r"
            elif (x + 2 * y) % 4 == 0:
                line += "r"
            else:
                line += "."
        lines.append(line)
    return lines


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "enemies")
    os.makedirs(out, exist_ok=True)
    write_lines(os.path.join(out, "area-marker.png"), area_marker(), lambda char: COLOURS[char])
    with open(os.path.join(out, "area-marker.json"), "w") as sprite:
        sprite.write("// Drawn by art/make_telegraph_sprites.py.\n")
        sprite.write('{ "type": "Sprite", "texture": "sprites/enemies/area-marker.png", "pivot": [0.5, 0.5] }\n')


if __name__ == "__main__":
    main()
