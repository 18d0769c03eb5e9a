#!/usr/bin/env python3
"""Draws the chain-ball fighter's thrown ball and its chain into content/sprites/enemies. Run it from anywhere:
python3 art/make_chainball_sprites.py

One sheet of 16 x 16 cells, centred: the iron ball (a studded sphere lit from the top left, 13 pixels across, in the
fighter's own iron), a chain link (an oval ring seen at a slant) and a broken link that a snapped chain leaves on the
ground. The outline is the dark of the fighter's trim, so the ball reads against any floor.
"""

import json
import os

from pngfile import write_lines

COLOURS = {
    "o": (36, 32, 46, 255),     # outline
    "N": (70, 72, 88, 255),     # iron in shade
    "n": (140, 146, 160, 255),  # iron
    "w": (200, 204, 212, 255),  # highlight
    ".": (0, 0, 0, 0),
}

CELL = 16


def ball():
    lines = []
    centre = (CELL - 1) / 2
    for y in range(CELL):
        line = ""
        for x in range(CELL):
            dx, dy = x - centre, y - centre
            distance = (dx * dx + dy * dy) ** 0.5
            stud = (abs(dx) < 1 and 6 < abs(dy) < 8) or (abs(dy) < 1 and 6 < abs(dx) < 8)
            if distance <= 5.2:
                light = ((dx + 2) ** 2 + (dy + 2) ** 2) ** 0.5
                line += "w" if light < 1.6 else "n" if light < 4.6 else "N"
            elif distance <= 6.4 or stud:
                line += "o"
            else:
                line += "."
        lines.append(line)
    return lines


def ring(broken):
    lines = []
    centre = (CELL - 1) / 2
    for y in range(CELL):
        line = ""
        for x in range(CELL):
            dx, dy = (x - centre) / 3.2, (y - centre) / 2.2
            distance = (dx * dx + dy * dy) ** 0.5
            gap = broken and x > centre + 1 and y < centre
            if gap or distance > 1.25:
                line += "."
            elif distance > 1.0:
                line += "o"
            elif distance > 0.55:
                line += "n" if dy < 0 else "N"
            elif distance > 0.35:
                line += "o"
            else:
                line += "."
        lines.append(line)
    return lines


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "enemies")
    os.makedirs(out, exist_ok=True)
    cells = [("ball", ball()), ("link", ring(False)), ("piece", ring(True))]
    rows = [""] * CELL
    for _, lines in cells:
        rows = [row + line for row, line in zip(rows, lines)]
    write_lines(os.path.join(out, "chain-ball.png"), rows, lambda char: COLOURS[char])
    sheet = {"type": "SpriteSheet", "texture": "sprites/enemies/chain-ball.png", "cell": [CELL, CELL],
             "pivot": [0.5, 0.5], "names": [name for name, _ in cells]}
    with open(os.path.join(out, "chain-ball.json"), "w") as file:
        file.write("// The thrown ball, a chain link and a broken link, 16 x 16 pixels, centred. "
                   "Drawn by art/make_chainball_sprites.py.\n")
        file.write(json.dumps(sheet, indent=4) + "\n")


if __name__ == "__main__":
    main()
