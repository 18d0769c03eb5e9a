#!/usr/bin/env python3
"""Draws the prompt icons and the touch controls into content/sprites/ui: prompt-pad.png (the controls of a pad, as
prompts show them beside what they do), prompt-keys.png (a key cap that key names sit in) and touch.png (the
on-screen stick and buttons, released and pressed), each with the sheet that cuts it.
Run it from anywhere: python3 art/ui/make_input_prompts.py

The pictures are drawn from shapes on a grid of characters: '#' is the rim, '+' the lit part that names the
control, ':' a shade, 'o' the face of a touch control, 'O' its pressed face, '.' is clear.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_lines  # noqa: E402

PROMPT = 15
PALETTE = {
    ".": (0, 0, 0, 0),
    "#": (214, 216, 228, 255),
    ":": (92, 96, 116, 255),
    "+": (255, 214, 96, 255),
    "o": (52, 56, 76, 200),
    "O": (120, 126, 160, 230),
    "r": (186, 70, 82, 230),
    "R": (232, 120, 128, 240),
    "k": (24, 22, 34, 255),
}


def blank(size):
    return [["."] * size for _ in range(size)]


def disc(grid, radius, rim, fill):
    size = len(grid)
    centre = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            distance = math.hypot(x - centre, y - centre)
            if distance <= radius - 1:
                grid[y][x] = fill
            elif distance <= radius:
                grid[y][x] = rim
    return grid


def stamp(grid, rows, at, ink="+"):
    x0, y0 = at
    for y, row in enumerate(rows):
        for x, char in enumerate(row):
            if char != ".":
                grid[y0 + y][x0 + x] = ink
    return grid


def rows(grid):
    return ["".join(row) for row in grid]


# The four faces of a pad as a diamond of dots; the lit one is the button meant.
def position_face(spot):
    grid = disc(blank(PROMPT), 7, "#", ":")
    for name, (x, y) in FACE_SPOTS.items():
        stamp(grid, ["###", "###", "###"], (x, y), "+" if name == spot else "#")
    return rows(grid)


FACE_SPOTS = {"buttonNorth": (6, 2), "buttonWest": (2, 6), "buttonEast": (10, 6), "buttonSouth": (6, 10)}

# The faces of a pad that marks its buttons with shapes.
SHAPES = {
    "buttonSouth": ["+...+", ".+.+.", "..+..", ".+.+.", "+...+"],
    "buttonEast": [".+++.", "+...+", "+...+", "+...+", ".+++."],
    "buttonWest": ["+++++", "+...+", "+...+", "+...+", "+++++"],
    "buttonNorth": ["..+..", ".+.+.", ".+.+.", "+...+", "+++++"],
}


def shape_face(spot):
    return rows(stamp(disc(blank(PROMPT), 7, "#", ":"), SHAPES[spot], (5, 5)))


def dpad(arm):
    def inside(x, y):
        return (5 <= x <= 9 and 1 <= y <= 13) or (5 <= y <= 9 and 1 <= x <= 13)

    grid = blank(PROMPT)
    for y in range(PROMPT):
        for x in range(PROMPT):
            if inside(x, y):
                rim = not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                grid[y][x] = "#" if rim else ":"
    cells = {"dpadUp": (6, 2), "dpadDown": (6, 10), "dpadLeft": (2, 6), "dpadRight": (10, 6)}
    if arm in cells:
        stamp(grid, ["+++", "+++", "+++"], cells[arm])
    return rows(grid)


def bumper(left, trigger):
    grid = blank(PROMPT)
    top = 1 if trigger else 4
    for y in range(top, 11):
        for x in range(1, 14):
            edge = y in (top, 10) or x in (1, 13)
            grid[y][x] = "#" if edge else ":"
    mark_x = 3 if left else 9
    stamp(grid, ["+..", "+..", "+++"] if left else ["..+", "..+", "+++"], (mark_x, 6))
    return rows(grid)


def stick(right):
    grid = disc(blank(PROMPT), 7, "#", ":")
    disc_rows = rows(disc(blank(7), 3, "+", "+" if right else ":"))
    return rows(stamp(grid, disc_rows, (4, 4)))


def menu_button(lines):
    grid = blank(PROMPT)
    for y in range(3, 12):
        for x in range(1, 14):
            grid[y][x] = "#" if y in (3, 11) or x in (1, 13) else ":"
    for offset in range(lines):
        for x in range(4, 11):
            grid[5 + offset * 2][x] = "+"
    return rows(grid)


def pad_icons():
    icons = {}
    for name in FACE_SPOTS:
        icons[name] = position_face(name)
        icons[name + "-shape"] = shape_face(name)
    for arm in ("dpad", "dpadUp", "dpadDown", "dpadLeft", "dpadRight"):
        icons[arm] = dpad(arm)
    icons["leftShoulder"] = bumper(True, False)
    icons["rightShoulder"] = bumper(False, False)
    icons["leftTrigger"] = bumper(True, True)
    icons["rightTrigger"] = bumper(False, True)
    icons["leftStick"] = stick(False)
    icons["rightStick"] = stick(True)
    icons["start"] = menu_button(3)
    icons["select"] = menu_button(2)
    return icons


KEY_WIDTH = 35


# Wide enough for the longest key name that prompts show, "Space".
def key_cap():
    grid = [["."] * KEY_WIDTH for _ in range(PROMPT)]
    for y in range(1, PROMPT - 1):
        for x in range(KEY_WIDTH):
            grid[y][x] = "#" if y in (1, PROMPT - 2) or x in (0, KEY_WIDTH - 1) else ":"
    return rows(grid)


# Touch controls: (size, face) pairs of the released and pressed looks.
def touch_icons():
    icons = {}
    icons["stick-base"] = rows(disc(disc(blank(48), 23, "#", "o"), 0, "o", "o"))
    icons["stick-knob"] = rows(disc(blank(48), 11, "#", "O"))
    for name, radius, released, pressed in (("small", 9, "o", "O"), ("medium", 13, "o", "O"),
                                            ("big", 18, "o", "O"), ("big-red", 18, "r", "R")):
        icons[f"button-{name}"] = rows(disc(blank(48), radius, "#", released))
        icons[f"button-{name}-pressed"] = rows(disc(blank(48), radius, "+", pressed))
    icons["gourd-empty"] = gourd(":")
    for name, glyph in TOUCH_GLYPHS.items():
        icons[f"icon-{name}"] = outlined(glyph)
    return icons


# What each touch button does, drawn over its face in the light ink with a dark edge so that it reads on the plain
# and the red faces alike. The pause and item glyphs fit the small buttons.
TOUCH_GLYPHS = {
    "dash": ["#....#.....", "##...##....", "###..###...", ".###..###..", "..###..###.", ".###..###..",
             "###..###...", "##...##....", "#....#....."],
    "attack": ["..........###", ".........####", "........####.", ".......####..", "......####...",
               "..#..####....", "..#####.....", "...###......", "..#####.....", ".##..##.....", "##..........",
               "#..........."],
    "special": ["......#......", "......#......", ".....###.....", "#...#####...#", ".##.#####.##.",
                "..#########..", "...#######...", "..#########..", ".##.#####.##.", "#...#####...#",
                ".....###.....", "......#......", "......#......"],
    "item": ["..###..", "..###..", ".#####.", "..###..", ".#####.", "#######", "#######", "#######", ".#####."],
    "pause": ["##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##"],
}


def outlined(glyph):
    grid = blank(48)
    height, width = len(glyph), max(len(row) for row in glyph)
    x0, y0 = (48 - width) // 2, (48 - height) // 2
    ink = {(x0 + x, y0 + y) for y, row in enumerate(glyph) for x, char in enumerate(row) if char == "#"}
    for x, y in ink:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                grid[y + dy][x + dx] = "k"
    for x, y in ink:
        grid[y][x] = "#"
    return rows(grid)


def disc_at(grid, centre, radius, rim, fill):
    cx, cy = centre
    for y in range(len(grid)):
        for x in range(len(grid[0])):
            distance = math.hypot(x - cx, y - cy)
            if distance <= radius - 1:
                grid[y][x] = fill
            elif distance <= radius and grid[y][x] in ".#":
                grid[y][x] = rim
    return grid


# A gourd seen from the side: a round belly, a smaller head and a stopper, drawn over a touch button.
def gourd(fill):
    grid = blank(48)
    disc_at(grid, (23.5, 27.5), 8, "#", fill)
    disc_at(grid, (23.5, 18.5), 5, "#", fill)
    for y in range(11, 14):
        for x in range(22, 26):
            grid[y][x] = "#"
    return rows(grid)


def write_png(path, lines):
    write_lines(path, lines, lambda char: PALETTE[char])


def write_sheet(folder, name, icons, what):
    names = list(icons)
    first = next(iter(icons.values()))
    width, height = len(first[0]), len(first)
    for icon, picture in icons.items():
        if len(picture) != height or any(len(row) != width for row in picture):
            raise ValueError(f"{icon} is not {width} by {height} pixels")
    write_png(os.path.join(folder, name + ".png"), ["".join(icons[n][y] for n in names) for y in range(height)])
    sheet = {"type": "SpriteSheet", "texture": f"sprites/ui/{name}.png", "cell": [width, height], "names": names}
    with open(os.path.join(folder, name + ".json"), "w") as file:
        file.write(f"// Made by art/ui/make_input_prompts.py: {what}.\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")
    return len(names)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "ui")
    os.makedirs(folder, exist_ok=True)
    count = write_sheet(folder, "prompt-pad", pad_icons(), "the controls of a pad as prompts show them")
    count += write_sheet(folder, "prompt-keys", {"key": key_cap()}, "the key cap behind a key's name")
    count += write_sheet(folder, "touch", touch_icons(), "the on-screen stick and buttons")
    print(f"{count} sprites written")


if __name__ == "__main__":
    main()
