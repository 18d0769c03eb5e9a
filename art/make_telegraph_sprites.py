#!/usr/bin/env python3
"""Draws the ground marks that warn of enemy attacks into content/sprites/world, in the indexed encoding of
make_indexed_sprites.py. Run it from anywhere: python3 art/make_telegraph_sprites.py

The area marker is a round mark on the ground, 16 x 16 (one unit): a bold rim in the warning accent (accent 3) and a
sparse dither inside, so that the floor still shows through. Attacks stretch it to the shape of their blast.
"""

import os

from make_indexed_sprites import write_png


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
            elif distance > outer - 2:
                line += "D"
            elif (x + 2 * y) % 4 == 0:
                line += "D"
            else:
                line += "."
        lines.append(line)
    return lines


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "world")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "area-marker.png"), area_marker())
    with open(os.path.join(out, "area-marker.json"), "w") as sprite:
        sprite.write('{ "type": "Sprite", "texture": "sprites/world/area-marker.png", "pivot": [0.5, 0.5] }\n')


if __name__ == "__main__":
    main()
