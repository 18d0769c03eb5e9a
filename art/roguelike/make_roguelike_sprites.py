#!/usr/bin/env python3
"""Draws the props of the roguelike halls into content/sprites/roguelike. Run it from anywhere:
python3 art/roguelike/make_roguelike_sprites.py

Indexed like the rest of the world art (see make_indexed_sprites.py): '0' to '6' are shades, 'A' to 'E' accents.
The pieces are drawn by small shape functions so that a portal, its pedestals and the hub's altar share one stone:
  portal      a standing arch of coursed stone with a glowing veil (accent 3) between its posts, 32 x 48
  pedestal-*  the low plinth a portal stands on; its inlay says what lies behind: plain (fight), leaf (reward, accent
              1), skull band (boss, accent 0), crossed blades (challenge, accent 2), coin (shop, accent 4), 32 x 16
  chest       a banded chest, 20 x 16
  altar       the hub's tier altar: a slab with six sockets, 40 x 24
  rift-*      the hub's corruption layers: cracks and creeping dark (shade 0 and accent 0), 64 x 32 each
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from make_indexed_sprites import write_png  # noqa: E402


def canvas(width, height):
    return [["."] * width for _ in range(height)]


def lines_of(grid):
    return ["".join(row) for row in grid]


def put(grid, x, y, code):
    if 0 <= y < len(grid) and 0 <= x < len(grid[0]):
        grid[y][x] = code


def stone_block(grid, left, top, width, height):
    """Coursed stone: courses of 4 rows, joints staggered, lit from the upper left."""
    for y in range(top, top + height):
        for x in range(left, left + width):
            course = (y - top) // 4
            joint = (x - left + (3 if course % 2 else 0)) % 7 == 0
            if x in (left, left + width - 1) or y in (top, top + height - 1):
                code = "0"
            elif (y - top) % 4 == 0 or joint:
                code = "1"
            elif x == left + 1 or (y - top) % 4 == 1:
                code = "5"
            else:
                code = "4" if (x * 5 + y * 3) % 13 else "3"
            put(grid, x, y, code)


def portal():
    width, height = 32, 48
    grid = canvas(width, height)
    stone_block(grid, 2, 8, 7, 40)
    stone_block(grid, 23, 8, 7, 40)
    stone_block(grid, 0, 2, 32, 8)
    for x in range(6, 26):
        put(grid, x, 1, "0")
    for y in range(10, 47):
        for x in range(9, 23):
            shimmer = (x + y // 2) % 5
            put(grid, x, y, "D" if shimmer else "6")
    for y in range(12, 46, 6):
        put(grid, 15 + (y % 4), y, "6")
    return lines_of(grid)


INLAYS = {
    "fight": lambda x, y: None,
    "reward": lambda x, y: "B" if abs(x - 16) + abs(y - 8) * 2 <= 6 and (x + y) % 3 else None,
    "boss": lambda x, y: "A" if 6 <= y <= 9 and 8 <= x <= 23 and (x % 4 != 1) else None,
    "challenge": lambda x, y: "C" if abs((x - 16) - (y - 8) * 2) <= 1 or abs((x - 16) + (y - 8) * 2) <= 1 else None,
    "shop": lambda x, y: "E" if (x - 16) ** 2 + ((y - 8) * 2) ** 2 <= 30 else None,
}


def pedestal(kind):
    width, height = 32, 16
    grid = canvas(width, height)
    stone_block(grid, 0, 3, 32, 13)
    for x in range(2, 30):
        put(grid, x, 2, "0")
    for y in range(4, 13):
        for x in range(3, 29):
            code = INLAYS[kind](x, y)
            if code:
                put(grid, x, y, code)
    return lines_of(grid)


def chest():
    width, height = 20, 16
    grid = canvas(width, height)
    for y in range(2, 16):
        for x in range(0, 20):
            edge = x in (0, 19) or y in (2, 15)
            band = x in (4, 15) or y == 7
            put(grid, x, y, "0" if edge else ("E" if band else ("3" if y > 7 else "4")))
    put(grid, 9, 8, "6")
    put(grid, 10, 8, "6")
    return lines_of(grid)


def altar():
    width, height = 40, 24
    grid = canvas(width, height)
    stone_block(grid, 0, 6, 40, 18)
    for x in range(3, 37):
        put(grid, x, 5, "0")
    for socket in range(6):
        cx = 6 + socket * 5 + 1
        for y in range(9, 13):
            for x in range(cx - 1, cx + 2):
                put(grid, x, y, "C" if y == 9 else "0")
    return lines_of(grid)


def rift(seed):
    width, height = 64, 32
    grid = canvas(width, height)
    x, y = 4 + seed * 7, 16
    for step in range(70):
        put(grid, x % width, y, "0")
        put(grid, (x + 1) % width, y, "A" if step % 3 else "0")
        x += 1
        y += ((step * (seed + 3)) % 5) - 2
        y = max(2, min(height - 3, y))
    for blot in range(10 + seed * 4):
        bx, by = (blot * 23 + seed * 11) % width, (blot * 13 + seed * 5) % height
        for dy in range(2):
            for dx in range(3):
                put(grid, bx + dx, by + dy, "0" if (dx + dy + blot) % 2 else "A")
    return lines_of(grid)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "roguelike")
    os.makedirs(out, exist_ok=True)
    pictures = {"portal": (portal(), [0.5, 0.05]), "chest": (chest(), [0.5, 0.1]), "altar": (altar(), [0.5, 0.2])}
    for kind in INLAYS:
        pictures["pedestal-" + kind] = (pedestal(kind), [0.5, 0.3])
    for level in range(3):
        pictures["rift-" + str(level + 1)] = (rift(level), [0.5, 0.5])
    for name, (lines, pivot) in pictures.items():
        write_png(os.path.join(out, name + ".png"), lines)
        with open(os.path.join(out, name + ".json"), "w") as sheet:
            texture = "sprites/roguelike/" + name + ".png"
            sheet.write("// Made by art/roguelike/make_roguelike_sprites.py.\n")
            sheet.write(json.dumps({"type": "Sprite", "texture": texture, "pivot": pivot}) + "\n")


if __name__ == "__main__":
    main()
