#!/usr/bin/env python3
"""Draws the stone wall pieces of content/sprites/world/walls. Run it from anywhere: python3 art/make_wall_sprites.py

A wall is built from pieces one compass step (12 pixels) apart, one kind of piece per direction the wall faces. Seen
from above, every piece is a 12 x 12 cell of wall top: full for the four straight directions, half for the diagonals,
with a lit rim along the edge that faces the room. Pieces facing south-east, south or south-west also show their
front: 30 pixels of coursed stone below that edge. A back piece's pivot is its cell's centre; a front piece's is 30
pixels below it, where its front meets the ground, so that changing from back to front steps down one wall height.

Each front piece also has a mossy look (accent 1) and a faded look, thinned to every other pixel, shown while
something stands behind it. The pictures are indexed like the rest of the world art (see make_indexed_sprites.py).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_indexed_sprites import write_png  # noqa: E402

STEP = 12  # pixels between neighbouring pieces
FRONT = 30  # height of a wall's front, in pixels
FRONT_HEIGHT = 48  # a front piece: its cell, its front below the lowest edge, and room to spare
MOSS = "B"

# Which part of the cell is wall top, for each direction: a test on column x and row y (row 0 at the top).
INSIDE = {
    "north": lambda x, y: True,
    "east": lambda x, y: True,
    "south": lambda x, y: True,
    "west": lambda x, y: True,
    "northeast": lambda x, y: y >= x,  # the room lies to the upper right
    "northwest": lambda x, y: y >= STEP - 1 - x,  # to the upper left
    "southeast": lambda x, y: y <= STEP - 1 - x,  # to the lower right
    "southwest": lambda x, y: y <= x,  # to the lower left
}

# The room side of each cell: a test for the rim pixels, which border the room.
def on_rim(direction, x, y):
    rims = {
        "north": y == 0,
        "south": y == STEP - 1,
        "east": x == STEP - 1,
        "west": x == 0,
        "northeast": y == x,
        "northwest": y == STEP - 1 - x,
        "southeast": y == STEP - 1 - x,
        "southwest": y == x,
    }
    return rims[direction]


FRONT_FACING = ("southeast", "south", "southwest")


def cap_shade(x, y):
    """Worn stone on top: mostly shade 5, with a few darker flecks, so that it stands out from the ground."""
    return "4" if (x * 7 + y * 5) % 11 == 0 else "5"


def on_outer_edge(direction, x, y):
    """The side away from the room, outlined so that the wall's top reads as a thick band."""
    edges = {
        "north": y == STEP - 1,
        "south": y == 0,
        "east": x == 0,
        "west": x == STEP - 1,
        "northeast": x == 0 or y == STEP - 1,
        "northwest": x == STEP - 1 or y == STEP - 1,
        "southeast": x == 0 or y == 0,
        "southwest": x == STEP - 1 or y == 0,
    }
    return edges[direction]


def stone_course(x, depth):
    """Coursed stone on a front, `depth` pixels below its top edge: courses 5 pixels high with staggered joints."""
    course, row = divmod(depth, 5)
    if row == 4:
        return "1"  # mortar
    if (x + (course % 2) * 3) % 6 == 0:
        return "1"  # joint
    if row == 0:
        return "4"  # the lit top of each stone
    return "2" if depth > FRONT - 8 else "3"  # the lowest courses sit in the ground's shade


def draw_cell(picture, direction):
    for y in range(STEP):
        for x in range(STEP):
            if INSIDE[direction](x, y):
                if on_rim(direction, x, y):
                    picture[y][x] = "6"
                elif on_outer_edge(direction, x, y):
                    picture[y][x] = "1"
                else:
                    picture[y][x] = cap_shade(x, y)


def front_top(direction, x):
    """The row of the lowest wall-top pixel in column x; the front hangs below it."""
    return max(y for y in range(STEP) if INSIDE[direction](x, y))


def draw_front(picture, direction, mossy, faded):
    for x in range(STEP):
        top = front_top(direction, x) + 1
        for depth in range(FRONT):
            y = top + depth
            shade = "0" if depth == FRONT - 1 else ("1" if depth == 0 else stone_course(x, depth))
            if mossy and depth >= FRONT - 6 and shade != "0" and (x * 3 + depth) % 4 != 0:
                shade = MOSS
            if faded and (x + y) % 2 == 1:
                shade = "."
            picture[y][x] = shade


def piece(direction, look="base"):
    front = direction in FRONT_FACING
    height = FRONT_HEIGHT if front else STEP
    picture = [["."] * STEP for _ in range(height)]
    draw_cell(picture, direction)
    if front:
        draw_front(picture, direction, look == "mossy", look == "faded")
    return ["".join(row) for row in picture]


def pivot(direction):
    if direction not in FRONT_FACING:
        return [0.5, 0.5]
    centre_from_bottom = FRONT_HEIGHT - STEP / 2
    return [0.5, (centre_from_bottom - FRONT) / FRONT_HEIGHT]


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "world", "walls")
    os.makedirs(out, exist_ok=True)
    for direction in INSIDE:
        looks = ["base", "mossy", "faded"] if direction in FRONT_FACING else ["base"]
        for look in looks:
            name = direction if look == "base" else f"{direction}-{look}"
            write_png(os.path.join(out, name + ".png"), piece(direction, look))
            sprite = {"type": "Sprite", "texture": f"sprites/world/walls/{name}.png", "pivot": pivot(direction)}
            with open(os.path.join(out, name + ".json"), "w") as file:
                file.write(json.dumps(sprite) + "\n")


if __name__ == "__main__":
    main()
