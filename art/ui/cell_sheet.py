"""Writes a row of square pixel-art cells, each drawn as rows of palette characters, into
content/sprites/ui/STEM.png with the sheet that cuts it, and each sliced piece also as its own sprite with a border."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402


def _write_png(path, width, height, pixels):
    write_rgba(path, width, height, lambda x, y: pixels[y][x])


def write_cell_sheet(stem, cell, palette, pieces, sliced, script, about):
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    os.makedirs(out, exist_ok=True)
    names = list(pieces)
    pixels = [[(0, 0, 0, 0)] * (cell * len(names)) for _ in range(cell)]
    for index, name in enumerate(names):
        assert len(pieces[name]) == cell, name
        for y, row in enumerate(pieces[name]):
            assert len(row) == cell, (name, y)
            for x, char in enumerate(row):
                pixels[y][index * cell + x] = palette[char]
    _write_png(os.path.join(out, stem + ".png"), cell * len(names), cell, pixels)
    for name, border in sliced.items():
        rows = [[palette[c] for c in row] for row in pieces[name]]
        _write_png(os.path.join(out, stem + "-" + name + ".png"), cell, cell, rows)
        with open(os.path.join(out, stem + "-" + name + ".json"), "w") as file:
            file.write("// Made by " + script + ": sliced, so that its rim stays whole at any size.\n")
            json.dump({"type": "Sprite", "texture": "sprites/ui/" + stem + "-" + name + ".png", "border": border}, file)
            file.write("\n")
    sheet = {"type": "SpriteSheet", "texture": "sprites/ui/" + stem + ".png", "cell": [cell, cell], "names": names}
    with open(os.path.join(out, stem + ".json"), "w") as file:
        file.write("// Made by " + script + ": " + about + "\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")
