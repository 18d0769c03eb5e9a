#!/usr/bin/env python3
"""Draws the pieces of the speech box and the bubbles into content/sprites/ui/dialogue-*.png: the box (sliced, a
parchment face in a dark rim), the pin that points down at the speaker, the name tab, the bubble of inspect and
flavour lines, and the frame of a dialogue option. Run it from anywhere: python3 art/ui/make_dialogue_box.py

Each piece is rows of characters of PALETTE; '.' is clear. Sliced pieces keep a border of BORDER pixels whole.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "f": (236, 226, 200, 255),  # parchment face
    "F": (206, 192, 160, 255),  # parchment shade
    "g": (255, 250, 236, 255),  # parchment glint
    "t": (52, 48, 70, 255),     # tab face
    "T": (84, 78, 110, 255),    # tab rim
    "y": (255, 214, 96, 255),   # gold accent
    "b": (28, 26, 40, 230),     # bubble face, dark and slightly clear
    "B": (70, 66, 92, 255),     # bubble rim
}

PIECES = {
    # The box: a rounded rim and a face with a shaded lower edge.
    "box": [
        "..kkkkkkkk..",
        ".kggggggggk.",
        "kgffffffffFk",
        "kffffffffffk",
        "kffffffffffk",
        "kffffffffffk",
        "kffffffffffk",
        "kffffffffffk",
        "kffffffffffk",
        "kFffffffffFk",
        ".kFFFFFFFFk.",
        "..kkkkkkkk..",
    ],
    # The pin under the box, pointing down and to the left at the speaker's mouth.
    "pin": [
        "kFffffffFk",
        ".kfffffFk.",
        ".kffffFk..",
        "..kfffk...",
        "..kffk....",
        "...kfk....",
        "...kk.....",
        "...k......",
    ],
    # The tab that holds the speaker's name.
    "tab": [
        ".kkkkkkkk.",
        "kTyyyyyyTk",
        "kTttttttTk",
        "kTttttttTk",
        "kTttttttTk",
        "kTttttttTk",
        "kTTTTTTTTk",
        ".kkkkkkkk.",
    ],
    # The bubble of inspect and flavour lines.
    "bubble": [
        ".kkkkkkkk.",
        "kBBBBBBBBk",
        "kBbbbbbbBk",
        "kBbbbbbbBk",
        "kBbbbbbbBk",
        "kBbbbbbbBk",
        "kBBBBBBBBk",
        ".kkkkkkkk.",
    ],
    # The bubble's pointer.
    "bubble-pin": [
        "kBbbbBk",
        ".kBbBk.",
        "..kBk..",
        "...k...",
    ],
    # The frame of one option.
    "option": [
        ".kkkkkkkk.",
        "kTTTTTTTTk",
        "kTttttttTk",
        "kTttttttTk",
        "kTttttttTk",
        "kTttttttTk",
        "kTTTTTTTTk",
        ".kkkkkkkk.",
    ],
}

BORDER = {"box": [4, 4, 4, 4], "tab": [3, 3, 3, 3], "bubble": [3, 3, 3, 3], "option": [3, 3, 3, 3]}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    os.makedirs(out, exist_ok=True)
    for name, rows in PIECES.items():
        width = len(rows[0])
        assert all(len(row) == width for row in rows), name
        write_rgba(os.path.join(out, "dialogue-" + name + ".png"), width, len(rows),
                   lambda x, y, rows=rows: PALETTE[rows[y][x]])
        sprite = {"type": "Sprite", "texture": "sprites/ui/dialogue-" + name + ".png"}
        if name in BORDER:
            sprite["border"] = BORDER[name]
        with open(os.path.join(out, "dialogue-" + name + ".json"), "w") as file:
            file.write("// Made by art/ui/make_dialogue_box.py.\n")
            json.dump(sprite, file)
            file.write("\n")


if __name__ == "__main__":
    main()
