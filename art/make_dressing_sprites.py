#!/usr/bin/env python3
"""Draws the scene dressing into content/sprites/world/dressing: python3 art/make_dressing_sprites.py

Lawn and forest floor, worn paths, trees, fences, rocks, flowers, signs and the training ground's gear. The pictures
are indexed like the rest of the world art (see make_indexed_sprites.py): '0' to '6' are shades, 'A' to 'E' accents
0 to 4, '.' is clear. Leaves are the leaf accent (B), water the cold one (C), petals the ember (D) and gold (E) ones;
everything else is shades, so that each scene's palette gives it its own light. Most pictures are drawn by code from
shapes and a fixed noise, so that a tree looks hand-placed but is the same on every run.
"""

import json
import math
import os

from make_indexed_sprites import rows, write_png

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "world", "dressing")


def noise(x, y, seed=0):
    """A fixed value in [0, 1) for each texel and seed."""
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.cells = [["."] * width for _ in range(height)]

    def put(self, x, y, code):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.cells[y][x] = code

    def get(self, x, y):
        return self.cells[y][x] if 0 <= x < self.width and 0 <= y < self.height else "."

    def ellipse(self, cx, cy, rx, ry, code_at):
        """Fills an ellipse; `code_at(x, y, d)` gives the code of a texel at normalised distance d (0 at the centre,
        1 at the rim), or None to leave it."""
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry)
                if d <= 1.0:
                    code = code_at(x, y, d)
                    if code is not None:
                        self.put(x, y, code)

    def fill(self, x0, y0, x1, y1, code_at):
        """Fills the texels from (x0, y0) up to but not including (x1, y1) with `code_at(x, y)`."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, code_at(x, y))

    def foot_shadow(self, x0, x1, y):
        """A dithered line of shadow on the ground where a thing stands."""
        for x in range(x0, x1):
            self.put(x, y, "1" if x % 2 else ".")

    def outline(self, code="0"):
        """Draws a dark rim around everything drawn, where it borders clear texels."""
        rim = []
        for y in range(self.height):
            for x in range(self.width):
                if self.cells[y][x] == ".":
                    continue
                if any(self.get(x + dx, y + dy) == "." for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    rim.append((x, y))
        for x, y in rim:
            self.cells[y][x] = code

    def lines(self):
        return ["".join(row) for row in self.cells]


def lawn(size=32, seed=1):
    """Short grass: mid shade, with lighter blades standing here and there over a darker root. Tiles seamlessly; two
    units across, so that its pattern does not march across a scene."""
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            n = noise(x, y, seed)
            c.put(x, y, "2" if n < 0.05 else "3")
    for y in range(size):
        for x in range(size):
            if noise(x, y, seed + 1) > 0.93:
                c.put(x, y, "4")
                c.put(x, (y + 1) % size, "4")
                c.put((x + 1) % size, (y + 1) % size, "2")
    return c.lines()


def floor_litter(size=32, seed=2):
    """Forest floor: dark earth under moss, with a fallen twig and two pale dead leaves. Tiles seamlessly; two units across,
    and its litter placed by noise, so that no pattern marches across a scene."""
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            n = noise(x // 2, y // 2, seed) * 0.6 + noise(x, y, seed + 1) * 0.4
            c.put(x, y, "2" if n < 0.2 else ("3" if n < 0.9 else "4"))
    for x in range(5, 10):
        c.put(x, 22 - x // 3, "1")
    for lx, ly in ((23, 6), (13, 27)):
        c.put(lx, ly, "4")
        c.put(lx + 1, ly, "5")
    return c.lines()


def patch(width, height, seed, centre="4", rim="3", speck="5"):
    """A worn patch of earth with a ragged, dithered rim: chained along a way, such patches make a path, and a large
    one makes a yard of beaten ground."""
    c = Canvas(width, height)
    cx, cy = width / 2, height / 2

    def code_at(x, y, d):
        wobble = 0.82 + 0.18 * noise(x // 3, y // 3, seed)
        if d > wobble:
            return None
        if d > wobble - 0.12:
            return rim if (x + y) % 2 == 0 else None
        if d > wobble - 0.22:
            return rim if noise(x, y, seed + 1) < 0.5 else centre
        n = noise(x, y, seed + 2)
        return speck if n > 0.94 else ("3" if n < 0.04 else centre)

    c.ellipse(cx, cy, width / 2, height / 2, code_at)
    return c.lines()


def turf(width, height, seed):
    """A patch of denser, darker turf that fades into the grass around it: dark texels thinning out towards its rim."""
    c = Canvas(width, height)

    def code_at(x, y, d):
        wobble = 0.8 + 0.2 * noise(x // 3, y // 3, seed)
        if d > wobble:
            return None
        n = noise(x, y, seed + 1)
        if n > 0.97:
            return "4"
        return "2" if n < 0.75 * (1 - d / wobble) + 0.1 else None

    c.ellipse(width / 2, height / 2, width / 2, height / 2, code_at)
    return c.lines()


def broad_tree(seed=3, width=48, height=64):
    """A broad-leaved tree: a round crown in lobes, dark beneath and caught by light on its upper left, over a short
    trunk and its shadow on the ground."""
    c = Canvas(width, height)
    base = height - 6
    mid = width // 2
    # The shadow on the ground, then the trunk, then the crown over them.
    c.ellipse(mid, base + 1, 14, 4, lambda x, y, d: "1" if (x + y) % 2 == 0 or d < 0.7 else None)
    for y in range(base - 16, base + 1):
        for x in range(mid - 3, mid + 3):
            c.put(x, y, "3" if x == mid - 2 else ("2" if x < mid else "1"))
    for x, y in ((mid - 4, base), (mid - 5, base), (mid + 3, base), (mid + 4, base), (mid - 4, base - 1), (mid + 3, base - 1)):
        c.put(x, y, "1")
    lobes = [(24, 26, 16, 12), (13, 32, 10, 9), (35, 32, 10, 9), (18, 18, 11, 9), (31, 19, 11, 9), (24, 38, 14, 7)]
    for i, (lx, ly, rx, ry) in enumerate(lobes):
        def crown(x, y, d, i=i, lx=lx, ly=ly):
            lit = (lx - x) * 0.8 + (ly - y) * 1.2
            clump = noise(x // 2, y // 2, seed + i)
            fine = noise(x, y, seed + 7 * i)
            if d > 0.9 and fine < 0.4:
                return None
            if lit > 5 and d > 0.4 and clump > 0.55:
                return "5" if fine > 0.35 else "B"
            if y > ly + 3 or (y > ly and clump < 0.3):
                return "1" if fine < 0.75 else "B"
            return "B" if fine > 0.08 else "1"
        c.ellipse(lx, ly, rx, ry, crown)
    c.outline("0")
    return c.lines()


def pine(seed=4, width=32, height=64):
    """A dark fir: tiers of drooping boughs narrowing to a point, a sliver of trunk, and its shadow."""
    c = Canvas(width, height)
    base = height - 5
    c.ellipse(width / 2, base + 1, 9, 3, lambda x, y, d: "1" if (x + y) % 2 == 0 or d < 0.6 else None)
    for y in range(base - 8, base + 1):
        for x in range(width // 2 - 2, width // 2 + 2):
            c.put(x, y, "2" if x < width // 2 else "1")
    tiers = 5
    for t in range(tiers):
        top = 3 + t * 9
        bottom = top + 14
        half_width = 4 + t * 2.6
        for y in range(top, min(bottom, base - 4)):
            spread = half_width * (y - top + 2) / (bottom - top)
            for x in range(width):
                dx = x + 0.5 - width / 2
                if abs(dx) <= spread:
                    n = noise(x, y, seed + t)
                    edge = abs(dx) > spread - 1.5
                    if edge and n < 0.3:
                        continue
                    lit = dx < 0 and y < top + 6
                    c.put(x, y, "4" if lit and n > 0.7 else ("1" if y > bottom - 5 or n < 0.15 else "B"))
    c.outline("0")
    return c.lines()


def shrub(seed=5, width=32, height=24):
    """A wide, low thicket for the edges of the ground: too dense to walk into, though nothing stops a look."""
    c = Canvas(width, height)
    for i, (lx, ly, rx, ry) in enumerate(((10, 13, 9, 8), (21, 12, 10, 9), (16, 16, 12, 6))):
        def leaf(x, y, d, i=i, ly=ly):
            n = noise(x, y, seed + i)
            if d > 0.9 and n < 0.4:
                return None
            if y < ly - 4 and n > 0.75:
                return "4"
            return "1" if n < 0.18 or y > ly + 3 else "B"
        c.ellipse(lx, ly, rx, ry, leaf)
    c.outline("0")
    return c.lines()


def rock(seed=6, width=24, height=16):
    """A low grey rock half sunk in the turf: lit top, darker flank, a crack and a fringe of moss."""
    c = Canvas(width, height)

    def stone(x, y, d):
        n = noise(x, y, seed)
        if d > 0.9 and n < 0.3:
            return None
        if y < height / 2 - 2:
            return "5" if n > 0.2 else "4"
        return "3" if y < height - 5 else "2"
    c.ellipse(width / 2, height / 2 + 1, width / 2 - 1, height / 2 - 1, stone)
    for x in range(width // 2 - 1, width // 2 + 3):
        c.put(x, height // 2 - 2 + (x - width // 2) // 2, "2")
    c.outline("0")
    for x in range(3, width - 3):
        if noise(x, 0, seed + 1) > 0.45:
            c.put(x, height - 2, "B")
    return c.lines()


def pebbles(seed=7, size=16):
    """Three pebbles scattered on the ground, each with a lit top."""
    c = Canvas(size, size)
    for px, py, r in ((4, 9, 2), (10, 7, 2.5), (11, 12, 1.6)):
        c.ellipse(px, py, r + 0.4, r, lambda x, y, d, py=py: "5" if y < py - 0.5 else "3")
    c.outline("1")
    return c.lines()


def flowers(petal, seed, size=16):
    """A clump of small flowers of one colour on short stalks."""
    c = Canvas(size, size)
    heads = [(3, 8), (7, 6), (11, 8), (6, 11), (10, 11), (13, 5)]
    for i, (hx, hy) in enumerate(heads):
        if noise(i, 0, seed) < 0.2:
            continue
        for y in range(hy + 1, 15):
            c.put(hx, y, "B")
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            c.put(hx + dx, hy + dy, petal)
        c.put(hx, hy, "E" if petal != "E" else "6")
    for x in range(2, 14):
        if noise(x, 1, seed) > 0.4:
            c.put(x, 15, "1")
            c.put(x, 14, "B")
    return c.lines()


def mushrooms(seed=8, size=16):
    """Three toadstools at the foot of a tree: ember caps with pale spots on pale stems."""
    c = Canvas(size, size)
    for mx, my, r in ((5, 9, 3), (10, 11, 2), (12, 7, 2)):
        for y in range(my, my + r + 2):
            c.put(mx, y, "5")
        c.ellipse(mx + 0.5, my, r + 0.5, r * 0.7, lambda x, y, d: "6" if noise(x, y, seed) > 0.8 else "D")
    c.outline("0")
    return c.lines()


def stump(seed=10, width=24, height=20):
    """A sawn stump with its rings, roots spreading into the ground."""
    c = Canvas(width, height)
    cx = width / 2
    for y in range(7, height - 3):
        for x in range(int(cx) - 6, int(cx) + 6):
            c.put(x, y, "2" if x < cx else "1")
    for rx in (-8, 7):
        c.put(int(cx) + rx, height - 4, "1")
        c.put(int(cx) + rx + (1 if rx < 0 else -1), height - 5, "1")
    c.ellipse(cx, 7, 6.5, 3.5, lambda x, y, d: "4" if d > 0.7 else ("3" if d > 0.35 else "5"))
    c.outline("0")
    return c.lines()


def reeds(seed=11, size=16):
    """Reeds at a water's edge, with two brown heads."""
    c = Canvas(size, size)
    for i, x in enumerate((3, 5, 7, 8, 10, 12)):
        top = 2 + int(noise(i, 0, seed) * 5)
        for y in range(top, 15):
            c.put(x + (1 if y < top + 3 and i % 2 else 0), y, "B")
        if i in (1, 4):
            for y in range(top, top + 3):
                c.put(x, y, "2")
    c.outline("1")
    return c.lines()


def fence(width=32, height=24):
    """A length of split-rail fence: two posts and two rails, lit along their tops. It tiles along its width."""
    c = Canvas(width, height)
    for px in (2, 18):
        for y in range(3, height - 2):
            for x in range(px, px + 3):
                c.put(x, y, "4" if x == px else ("3" if x == px + 1 else "2"))
        c.put(px + 1, 2, "5")
    for ry in (7, 14):
        for x in range(width):
            if c.get(x, ry) == "." or x < 2 or x > 20:
                c.put(x, ry, "5")
                c.put(x, ry + 1, "3")
                c.put(x, ry + 2, "2")
    c.outline("0")
    # The rails run on past the edges into the next length.
    for ry in (7, 8, 9, 14, 15, 16):
        c.put(0, ry, c.get(1, ry))
        c.put(width - 1, ry, c.get(width - 2, ry))
    for y in range(height - 2, height):
        for px in (2, 18):
            for x in range(px - 1, px + 4):
                c.put(x, y, "1" if (x + y) % 2 else ".")
    return c.lines()


def fence_post(width=8, height=24):
    """The post that ends a fence."""
    c = Canvas(width, height)
    for y in range(3, height - 2):
        for x in range(2, 5):
            c.put(x, y, "4" if x == 2 else ("3" if x == 3 else "2"))
    c.put(3, 2, "5")
    c.outline("0")
    return c.lines()


def signpost(width=24, height=32):
    """A wooden sign on a post, its board pointing the way, with two carved strokes."""
    c = Canvas(width, height)
    for y in range(8, height - 3):
        c.put(11, y, "3")
        c.put(12, y, "2")
    for y in range(6, 14):
        for x in range(3, 21 + (1 if 8 <= y <= 11 else 0)):
            c.put(x, y, "4" if y == 6 else ("3" if y < 13 else "2"))
    c.put(21, 9, "3")
    c.put(22, 10, "3")
    for x in (6, 7, 8, 9, 13, 14, 15, 16, 17):
        c.put(x, 9, "1")
    for x in (6, 7, 8, 13, 14, 15):
        c.put(x, 11, "1")
    c.outline("0")
    c.foot_shadow(8, 16, height - 2)
    return c.lines()


def hay_bale(width=24, height=20):
    """A bound bale of straw: gold-lit top, shaded side, two cords."""
    c = Canvas(width, height)

    def straw(x, y):
        n = noise(x, y, 12)
        return ("6" if n > 0.7 else "5") if y < 8 else ("4" if n > 0.3 else "3")
    c.fill(2, 4, width - 2, height - 3, straw)
    for x in (8, 15):
        c.fill(x, 4, x + 1, height - 3, lambda x, y: "2")
    c.outline("0")
    c.foot_shadow(3, width - 3, height - 2)
    return c.lines()


# A rack of practice gear, 32 x 32: three wooden swords point down from the crossbar, a staff leans at the right,
# and a round shield hangs at the left.
WEAPON_RACK = """
................................
................................
................................
.......................00.......
..0000000000000000000000500000..
..0555555555555555555555455550..
..0333333333333333333333433330..
..0000000000000000000000400000..
..02..000..000..000.....40..20..
..02.03430.34300343.....40..20..
..02.00000.00000000.....40..20..
..02..050...050..050....40..20..
.00000.050...050..050...40..20..
0D4440.050...050..050...40..20..
0D4E40.050...050..050...40..20..
0D4440.050...050..050...40..20..
0DDDD0.050...050..050...40..20..
.00000.050...050..050...40..20..
..02...050...050..050...40..20..
..02...050...050..050...40..20..
..02...050...050..050...40..20..
..02...040...040..040...40..20..
..02....0.....0....0....40..20..
..02....................40..20..
..0000000000000000000000400000..
..0333333333333333333333333330..
..0222222222222222222222222220..
..0000000000000000000000000000..
..02........................20..
..00........................00..
...1.1.1.1.1.1.1.1.1.1.1.1.1.1..
................................
"""

# A fern, 16 x 16: fronds arching out of one root, their leaflets picked out.
FERN = """
................
................
.....B.....B....
....B.B...B.B...
...B...B.B...B..
..B.B.B.B.B.B.B.
..BB..BBBBB..BB.
.B.B.B.BBB.B.B.B
.BB.BB.BBB.BB.BB
B..B..BB1BB..B..
.BB..B.B1B.B..B.
....BB.B1B.BB...
...B..BB1BB..B..
......B111B.....
.......111......
................
"""


def trough(width=32, height=20):
    """A wooden water trough on short legs, its water catching the sky."""
    c = Canvas(width, height)

    def water(x, y):
        if y < 5 or x < 4 or x >= width - 4:
            return "4" if y < 5 else "3"
        return "6" if (x + 2 * y) % 9 == 0 else "C"
    c.fill(2, 3, width - 2, height - 4, water)
    c.fill(2, height - 8, width - 2, height - 4, lambda x, y: "2" if (x // 6) % 2 else "3")
    for lx in (4, width - 6):
        for y in range(height - 4, height - 2):
            c.put(lx, y, "1")
            c.put(lx + 1, y, "1")
    c.outline("0")
    return c.lines()


def canopy(width=64, height=40, seed=13):
    """The boughs of the trees around a clearing, seen from below their edge: a mass of leaves that frames the top of
    a scene, with a ragged lower rim and the dark under it. It tiles along its width."""
    c = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            rim = height - 10 + 6 * math.sin(x * 2 * math.pi / width * 2) + 3 * noise(x // 4, 0, seed)
            if y > rim:
                continue
            clump = noise(x // 4, y // 3, seed + 1)
            fine = noise(x, y, seed + 2)
            if y > rim - 4:
                c.put(x, y, "1" if fine < 0.6 else "B")
            elif clump > 0.7 and fine > 0.3:
                c.put(x, y, "4" if (x + y) % 3 else "B")
            else:
                c.put(x, y, "1" if fine < 0.1 or (clump < 0.2 and fine < 0.5) else "B")
    for y in range(height):
        for x in range(width):
            if c.get(x, y) != "." and c.get(x, y + 1) == ".":
                c.put(x, y, "0")
    return c.lines()


def sunbeam(width=48, height=112):
    """A shaft of sun slanting down through a gap in the leaves: sparse pale texels in a band that leans to the right
    as it falls, thinning at both ends. Drawn unlit over the scene, it reads as light without hiding what it crosses."""
    c = Canvas(width, height)
    for y in range(height):
        centre = 10 + (width - 20) * y / height
        fade = min(y, height - y) / (height / 3)
        for x in range(width):
            d = abs(x - centre) / 9
            if d < 1 and (x + y) % 2 == 0 and noise(x, y, 15) < 0.45 * min(1, fade) * (1 - d * d):
                c.put(x, y, "6")
    return c.lines()


def lily_pads(size=16, seed=14):
    """Two lily pads, one in flower, to float on still water."""
    c = Canvas(size, size)
    c.ellipse(5, 9, 3.5, 2.2, lambda x, y, d: "B" if not (x > 5 and y == 9) else None)
    c.ellipse(11, 5, 2.8, 1.8, lambda x, y, d: "B")
    c.put(11, 4, "6")
    c.put(10, 4, "6")
    c.put(12, 4, "D")
    return c.lines()


# Each picture: its drawing, the sprite's pivot as a share of the picture (the foot of a standing thing), and what it
# is, for the sprite file.
PICTURES = {
    "lawn": (lawn(), [0, 0], "short grass, a tile"),
    "forest-floor": (floor_litter(), [0, 0], "moss and leaf litter under trees, a tile"),
    "path-long": (patch(56, 28, 21), [0.5, 0.5], "a long patch of worn earth; chained, a path"),
    "path-round": (patch(36, 28, 22), [0.5, 0.5], "a round patch of worn earth"),
    "turf-dark": (turf(48, 30, 24), [0.5, 0.5], "a patch of darker, denser turf"),
    "yard": (patch(176, 104, 23, centre="4", rim="3", speck="5"), [0.5, 0.5], "a wide floor of beaten earth"),
    "tree": (broad_tree(), [0.5, 0.06], "a broad-leaved tree"),
    "tree-b": (broad_tree(seed=31), [0.5, 0.06], "a second broad-leaved tree, its crown lit otherwise"),
    "pine": (pine(), [0.5, 0.06], "a dark fir"),
    "thicket": (shrub(), [0.5, 0.15], "a low, wide thicket"),
    "rock": (rock(), [0.5, 0.2], "a low rock half sunk in the turf"),
    "pebbles": (pebbles(), [0.5, 0.3], "a few pebbles"),
    "flowers-red": (flowers("D", 41), [0.5, 0.05], "a clump of red flowers"),
    "flowers-gold": (flowers("E", 42), [0.5, 0.05], "a clump of gold flowers"),
    "flowers-white": (flowers("6", 43), [0.5, 0.05], "a clump of pale flowers"),
    "mushrooms": (mushrooms(), [0.5, 0.1], "three toadstools"),
    "fern": (rows(FERN), [0.5, 0.05], "a fern"),
    "stump": (stump(), [0.5, 0.15], "a sawn stump"),
    "reeds": (reeds(), [0.5, 0.05], "reeds at the water's edge"),
    "fence": (fence(), [0, 0.1], "a length of split-rail fence that tiles along its width"),
    "fence-post": (fence_post(), [0.5, 0.1], "the post at the end of a fence"),
    "signpost": (signpost(), [0.5, 0.06], "a wooden signpost"),
    "hay-bale": (hay_bale(), [0.5, 0.15], "a bale of straw"),
    "weapon-rack": (rows(WEAPON_RACK), [0.5, 0.08], "a rack of practice weapons"),
    "trough": (trough(), [0.5, 0.1], "a wooden water trough"),
    "canopy": (canopy(), [0, 0], "the boughs at a clearing's edge, tiling along their width"),
    "sunbeam": (sunbeam(), [0.5, 0], "a shaft of sun through the leaves"),
    "lily-pads": (lily_pads(), [0.5, 0.5], "lily pads on still water"),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (lines, pivot, what) in PICTURES.items():
        assert len({len(line) for line in lines}) == 1, name
        write_png(os.path.join(OUT, name + ".png"), lines)
        sprite = {"type": "Sprite", "texture": "sprites/world/dressing/" + name + ".png", "pivot": pivot}
        with open(os.path.join(OUT, name + ".json"), "w") as file:
            file.write("// " + what[0].upper() + what[1:] + ", drawn by art/make_dressing_sprites.py.\n")
            file.write(json.dumps(sprite) + "\n")


if __name__ == "__main__":
    main()
