#!/usr/bin/env python3
"""Draws the player's frames into content/sprites/player.png: python3 art/make_player.py

Frames are 24 x 32 pixels, seen from above at an angle and facing right: two idle frames (breathing) and four walk
frames (legs and arms swinging, the body bobbing), then three attack frames (winding up, striking with the
near arm thrown forward in a flash of ki, following through); two dash frames (low and stretched, a ki streak
behind); three disarm frames (a crouched catch, the turn, the slash that breaks the attack); a recoil, a fall, lying
down and lying still; and the drink from a gourd. Shapes are filled first and outlined after, so every frame keeps
the same one-pixel dark edge.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprites import write_png  # noqa: E402

W, H = 24, 32
INK = "k"
COLOURS = {
    ".": (0, 0, 0, 0),
    "k": (24, 20, 32, 255),     # outline
    "s": (240, 200, 156, 255),  # skin
    "S": (206, 160, 122, 255),  # skin shade
    "h": (46, 40, 70, 255),     # hair
    "H": (84, 74, 124, 255),    # hair light
    "c": (58, 128, 132, 255),   # coat
    "C": (36, 88, 98, 255),     # coat shade
    "e": (226, 188, 96, 255),   # sash
    "b": (70, 56, 52, 255),     # trousers
    "B": (48, 38, 36, 255),     # boots
    "w": (250, 246, 236, 255),  # eye
    "o": (0, 0, 0, 90),         # shadow on the ground
    "g": (255, 236, 160, 255),  # ki flash
    "G": (255, 176, 72, 255),   # ki flash edge
}


def blank():
    return [["."] * W for _ in range(H)]


def ellipse(grid, cx, cy, rx, ry, colour):
    for y in range(H):
        for x in range(W):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                grid[y][x] = colour


def rect(grid, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            grid[y][x] = colour


def outline(grid):
    solid = [[grid[y][x] not in ".o" for x in range(W)] for y in range(H)]
    for y in range(H):
        for x in range(W):
            if solid[y][x]:
                continue
            near = any(
                0 <= x + dx < W and 0 <= y + dy < H and solid[y + dy][x + dx]
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            )
            if near:
                grid[y][x] = INK


def strike_arm(grid, bob, reach, flash):
    """The near arm held out forward at shoulder height, `reach` pixels long, with a flash of ki at the fist."""
    rect(grid, 14, 17 - bob, 14 + reach, 20 - bob, "C")
    rect(grid, 14 + reach, 17 - bob, 16 + reach, 20 - bob, "s")
    if flash:
        ellipse(grid, 17.5 + reach, 18.5 - bob, flash, flash + 1, "G")
        ellipse(grid, 17.5 + reach, 18.5 - bob, flash - 1, flash, "g")


def streak(grid, bob, length):
    """A ki trail behind the body, as long as the dash is fast."""
    for i, y in enumerate((17, 20, 23)):
        rect(grid, 5 - length + i, y - bob, 6, y + 1 - bob, "G")
        rect(grid, 6 - length // 2 + i, y - bob, 6, y + 1 - bob, "g")


def slash(grid, bob):
    """The bright arc of a disarm, in front of the body."""
    for x in range(15, 24):
        y = 12 + ((x - 19) ** 2) // 4 - bob
        rect(grid, x, y, x + 1, y + 2, "g")
        rect(grid, x, y + 2, x + 1, y + 3, "G")


def gourd(grid, bob):
    """The raised near arm holding a gourd to the mouth."""
    rect(grid, 15, 13 - bob, 18, 19 - bob, "C")
    ellipse(grid, 18.5, 12 - bob, 2, 2.5, "e")
    rect(grid, 18, 9 - bob, 20, 10 - bob, "b")


def lying(grid, still):
    """The body on the ground, head to the right; lying still shows closed eyes and no breath of ki."""
    ellipse(grid, 12, 29.5, 10, 1.8, "o")
    rect(grid, 2, 25, 9, 28, "b")
    rect(grid, 1, 25, 3, 29, "B")
    ellipse(grid, 11, 26, 5, 3, "c")
    rect(grid, 9, 25, 12, 26, "e")
    ellipse(grid, 18, 25, 4.5, 3.5, "s")
    ellipse(grid, 19.5, 23.5, 4, 2.5, "h")
    rect(grid, 17, 26 if still else 25, 20, 27 if still else 26, INK)


def frame(bob=0, stride=0, arm=0, reach=None, flash=0, hurt=False, crouch=0, extra=None):
    """bob lifts the body; stride moves the front leg forward and the back one behind; arm swings the near arm;
    reach holds it out forward instead, with a flash of that size; hurt shuts the eye and throws the arm back;
    crouch lowers the whole body; extra draws over the figure before the outline."""
    if crouch:
        bob = -crouch
    g = blank()
    ellipse(g, 12, 30.5, 7, 1.6, "o")
    # Legs: the far one darker, the near one in front.
    rect(g, 10 - stride, 23 - bob, 13 - stride, 29, "b")
    rect(g, 10 - stride, 28, 14 - stride, 30, "B")
    rect(g, 12 + stride, 23 - bob, 15 + stride, 29, "b")
    rect(g, 12 + stride, 28, 16 + stride, 30, "B")
    # Coat, wider at the hem, with a shaded back.
    ellipse(g, 12, 19 - bob, 6, 6.5, "c")
    rect(g, 6, 19 - bob, 18, 25 - bob, "c")
    rect(g, 6, 19 - bob, 9, 25 - bob, "C")
    rect(g, 6, 20 - bob, 18, 21 - bob, "e")
    # Near arm.
    if reach is None:
        rect(g, 14 + arm, 16 - bob, 17 + arm, 22 - bob, "C")
        rect(g, 14 + arm, 22 - bob, 17 + arm, 24 - bob, "s")
    # Head: big, seen from above, hair on top and toward the back.
    ellipse(g, 12, 9.5 - bob, 7.5, 6.5, "s")
    ellipse(g, 11, 6 - bob, 7.5, 4.5, "h")
    rect(g, 4, 6 - bob, 9, 13 - bob, "h")
    rect(g, 9, 8 - bob, 11, 10 - bob, "h")
    ellipse(g, 9, 4 - bob, 3, 1.2, "H")
    rect(g, 9, 14 - bob, 16, 16 - bob, "S")
    # Eye facing right, and a cheek; a hurt eye is shut.
    if hurt:
        rect(g, 14, 10 - bob, 17, 11 - bob, INK)
    else:
        rect(g, 15, 9 - bob, 17, 12 - bob, "w")
        rect(g, 16, 9 - bob, 17, 12 - bob, INK)
    rect(g, 17, 12 - bob, 19, 13 - bob, "e")
    if reach is not None:
        strike_arm(g, bob, reach, flash)
    if extra:
        extra(g, bob)
    outline(g)
    return ["".join(row) for row in g]


def lying_frame(still):
    g = blank()
    lying(g, still)
    outline(g)
    return ["".join(row) for row in g]


def main():
    frames = [
        frame(),
        frame(bob=1),
        frame(bob=1, stride=3, arm=-1),
        frame(stride=1),
        frame(bob=1, stride=-3, arm=1),
        frame(stride=-1),
        frame(bob=1, stride=-2, arm=-4),
        frame(stride=3, reach=4, flash=2),
        frame(stride=2, reach=3),
        # dash-0, dash-1
        frame(crouch=1, stride=4, arm=-3, extra=lambda g, b: streak(g, b, 5)),
        frame(crouch=2, stride=5, arm=-4, extra=lambda g, b: streak(g, b, 3)),
        # disarm-0, disarm-1, disarm-2
        frame(crouch=2, stride=2, reach=2, flash=2),
        frame(crouch=1, stride=-2, arm=3),
        frame(stride=3, reach=5, flash=3, extra=slash),
        # hurt-0, fall-0, down-0, dead-0
        frame(hurt=True, stride=-2, arm=-4),
        frame(hurt=True, crouch=3, stride=-3, arm=-4),
        lying_frame(still=False),
        lying_frame(still=True),
        # drink-0
        frame(extra=gourd),
    ]
    sheet = ["".join(f[y] for f in frames) for y in range(H)]
    import make_sprites

    make_sprites.PALETTE.update(COLOURS)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "player.png")
    write_png(out, sheet)


if __name__ == "__main__":
    main()
