#!/usr/bin/env python3
"""Draws the dressing of the country south and west of the meadow into content/sprites/world/country: trees, a
cottage, fences, worn earth, paving, flowers, pebbles, reeds, a jetty, hay, signs, crags and cliffs. Run it from
anywhere: python3 art/make_country_dressing.py

The pictures are indexed like the rest of the world art (see make_indexed_sprites.py): '0' to '6' are shades from
darkest to lightest, 'A' to 'E' the accents 0 to 4, '.' is transparent. Leaves are the leaf accent (B) shaded with
the dark shades, water the cold one (C), roofs the ember one (D), lit windows gold (E). Everything is lit from the
upper left and drawn by code from a few shapes, so each picture is the same on every run: the speckle comes from a
hash of the pixel's place, not from a random source.
"""

import math
import os

from make_indexed_sprites import write_png

# The 4 x 4 ordered dither, for soft steps between two indices.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def speckle(x, y, seed=0):
    """A number in [0, 1) that only depends on the pixel and the seed."""
    value = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    value = ((value ^ (value >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((value ^ (value >> 16)) & 0xFFFF) / 65536.0


def dither(x, y, share):
    """True on about `share` of the pixels, spread evenly."""
    return BAYER[y % 4][x % 4] < share * 16


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [["." for _ in range(width)] for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.pixels[y][x] if self.inside(x, y) else "."

    def put(self, x, y, code):
        if self.inside(x, y):
            self.pixels[y][x] = code

    def put_clear(self, x, y, code):
        """Paints only where nothing is drawn yet: for shadows that lie behind a thing."""
        if self.get(x, y) == ".":
            self.put(x, y, code)

    def outline(self):
        """A dark line around every drawn shape, so that it reads on any ground."""
        edge = [(x, y) for y in range(self.height) for x in range(self.width)
                if self.get(x, y) == "." and any(self.get(x + dx, y + dy) not in ".0"
                                                  for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
        for x, y in edge:
            self.put(x, y, "0")

    def shadow(self, cx, cy, rx, ry):
        """A soft oval of the darkest shade but one on the ground, under what stands there."""
        for y in range(self.height):
            for x in range(self.width):
                r = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if r <= 1 and (r < 0.6 or dither(x, y, 0.5)):
                    self.put_clear(x, y, "1")

    def lines(self):
        return ["".join(row) for row in self.pixels]


def lit(nx, ny):
    """How much a surface facing (nx, ny) catches the light from the upper left, from -1 to 1."""
    return -0.6 * nx - 0.8 * ny


def leaf_code(x, y, light):
    """Foliage: the leaf accent in the light, falling off through the dark shades into shadow."""
    if light > 0.55 and speckle(x, y, 7) > 0.8:
        return "5"
    if light > 0.0:
        return "B"
    if light > -0.35:
        return "B" if dither(x, y, 0.5) else "2"
    if light > -0.7:
        return "2"
    return "1"


def leaf_clumps(canvas, clumps, droop=0.0, bottom=None):
    """Round clumps of leaves, drawn back to front; each darkens at its lower right rim so that the clumps separate,
    and the whole crown darkens towards `bottom`."""
    for cx, cy, r in clumps:
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
                d = math.hypot(nx, ny)
                ragged = 1 + 0.12 * (speckle(x // 2, y // 2, 3) - 0.5)
                if d > ragged:
                    continue
                light = lit(nx, ny) + 0.3 * (speckle(x // 2, y // 2, 5) - 0.5)
                if bottom is not None:
                    light -= droop * max(0.0, (y - (bottom - 12)) / 12)
                if d > 0.85 * ragged and nx + ny > 0.2:
                    light = min(light, -0.5)
                canvas.put(x, y, leaf_code(x, y, light))


def bark(canvas, x0, x1, y0, y1):
    """A trunk between columns x0 and x1: lit on the left, with grooves of bark."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            t = (x - x0) / max(1, x1 - x0 - 1)
            code = "4" if t < 0.25 else "3" if t < 0.65 else "2"
            if speckle(x, y // 3, 11) > 0.8:
                code = "2" if code != "2" else "1"
            canvas.put(x, y, code)


def oak():
    """A broad leafy tree, 48 x 64: a crown of clumps over a short trunk whose roots spread on its shadow."""
    canvas = Canvas(48, 64)
    bark(canvas, 21, 28, 36, 58)
    for y in range(53, 58):
        spread = y - 53
        for x in range(21 - spread, 28 + spread):
            if canvas.get(x, y) == ".":
                canvas.put(x, y, "2" if x > 24 else "3")
    leaf_clumps(canvas, [(24, 13, 10), (14, 20, 9), (34, 20, 9), (18, 30, 10), (31, 30, 10), (24, 22, 11),
                         (24, 33, 8)], droop=0.5, bottom=40)
    canvas.outline()
    canvas.shadow(24, 58, 15, 4)
    return canvas.lines()


def pine():
    """A dark pine, 32 x 64: four tiers of drooping boughs, lit on the left, over a stub of trunk."""
    canvas = Canvas(32, 64)
    bark(canvas, 14, 18, 48, 59)
    tiers = [(2, 16, 6), (10, 28, 9), (19, 40, 12), (29, 52, 14)]
    for top, base, half in tiers:
        for y in range(top, base):
            t = (y - top) / (base - top)
            width = half * t + 1
            for x in range(16 - int(width) - 1, 16 + int(width) + 1):
                nx = (x + 0.5 - 16) / max(width, 1)
                if abs(nx) > 1:
                    continue
                # The boughs hang in points along the tier's lower edge.
                if y > base - 3 and (x + int(speckle(x // 3, top, 2) * 3)) % 4 == 0:
                    continue
                light = -0.9 * nx + 0.2 - 0.8 * max(0.0, t - 0.7)
                if y == base - 1 or (y == base - 2 and dither(x, y, 0.5)):
                    light = -0.8
                canvas.put(x, y, leaf_code(x, y, light))
    canvas.outline()
    canvas.shadow(16, 59, 10, 3)
    return canvas.lines()


def cottage():
    """A timbered cottage, 64 x 64, its front wall towards the viewer: a red tiled roof with a chimney, two windows
    that glow at night, a plank door and a stone footing."""
    canvas = Canvas(64, 64)
    # The chimney stands behind the ridge.
    for y in range(3, 16):
        for x in range(43, 50):
            canvas.put(x, y, "4" if x < 45 else "3" if x < 48 else "2")
    for x in range(42, 51):
        canvas.put(x, 3, "2")
    # The roof: from its ridge down to the eaves, rows of tiles with dark seams, and a lit gable line on the left.
    ridge, eave = 12, 35
    for y in range(ridge, eave):
        t = (y - ridge) / (eave - ridge)
        left, right = int(12 - 8 * t), int(52 + 8 * t)
        for x in range(left, right):
            row = (y - ridge) % 5
            if row == 4:
                code = "1"
            elif (x + (y - ridge) // 5 * 3) % 6 == 0 and row > 0:
                code = "2"
            elif x < left + 2:
                code = "5"
            else:
                code = "D" if row < 3 or speckle(x, y, 13) < 0.7 else "3"
            canvas.put(x, y, code)
    for x in range(12, 52):
        canvas.put(x, ridge, "3")
    # The eave's shadow on the wall, then the plastered front framed in timber.
    for y in range(eave, 58):
        for x in range(7, 57):
            if y < eave + 2:
                code = "1"
            elif x in (7, 8, 31, 32, 55, 56) or y in (45, 46):
                code = "2"
            else:
                code = "5" if x < 20 else "4" if speckle(x, y, 17) < 0.92 else "5"
            canvas.put(x, y, code)
    # The stone footing.
    for y in range(56, 60):
        for x in range(6, 58):
            canvas.put(x, y, "3" if (x // 4 + y // 2) % 2 else "2")
    # Two windows, lit from inside, and the door between them.
    for wx in (13, 42):
        for y in range(39, 46):
            for x in range(wx, wx + 9):
                edge = x in (wx, wx + 8) or y in (39, 45)
                cross = x == wx + 4 or y == 42
                canvas.put(x, y, "1" if edge else "2" if cross else "E")
        for x in range(wx - 1, wx + 10):
            canvas.put(x, 46, "4")
    for y in range(44, 58):
        for x in range(27, 37):
            edge = x in (27, 36) or y == 44
            canvas.put(x, y, "1" if edge else "2" if (x - 27) % 3 == 0 else "3")
    canvas.put(34, 51, "E")
    canvas.outline()
    canvas.shadow(32, 60, 28, 3)
    return canvas.lines()


def fence():
    """A length of rail fence, 16 x 16, that tiles sideways: a post at the left and two rails."""
    canvas = Canvas(16, 16)
    for y in (5, 6, 10, 11):
        for x in range(16):
            canvas.put(x, y, "4" if y in (5, 10) else "2")
    for y in range(3, 14):
        for x in range(2, 5):
            canvas.put(x, y, "5" if y == 3 else "4" if x == 2 else "3" if x == 3 else "2")
    for y in (4, 7, 9, 12):
        for x in range(16):
            if canvas.get(x, y) == ".":
                canvas.put(x, y, "0")
    for y in range(2, 15):
        for x in (1, 5):
            if canvas.get(x, y) == ".":
                canvas.put(x, y, "0")
    for x in range(1, 6):
        canvas.put(x, 2, "0")
        canvas.put(x, 14, "0")
    return canvas.lines()


def earth(width, height, seed, lobes=0.1, heart=0.55):
    """A patch of worn earth, lighter than the grass, whose edge frays into it instead of ending in a line. `lobes` is
    how far its outline bulges out and in; inside the fraction `heart` of its reach it is worn palest."""
    canvas = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            nx, ny = (x + 0.5 - width / 2) / (width / 2), (y + 0.5 - height / 2) / (height / 2)
            angle = math.atan2(ny, nx)
            reach = 0.82 + lobes * math.sin(3 * angle + seed) + 0.08 * math.sin(5 * angle + 2 * seed)
            r = math.hypot(nx, ny) / reach
            if r > 1 or (r > 0.8 and not dither(x, y, (1 - r) * 5)):
                continue
            # The shaded lip is a few pixels wide at the southern edge, however large the patch.
            lip = (1 - r) * reach * height / 2 < 3
            canvas.put(x, y, earth_code(x, y, seed, r, ny > 0.3 and lip, heart))
    return canvas.lines()


def earth_code(x, y, seed, r, shaded, heart=0.55):
    """Trodden earth: palest where it is worn most, at the heart, with grit of a darker and a lighter shade."""
    noise = speckle(x, y, seed)
    if shaded:
        return "3"
    if noise < 0.1:
        return "3"
    if r < heart:
        return "4" if noise > 0.85 else "5"
    return "5" if noise > 0.9 else "4"


def earth_lane(width, height, seed):
    """A lane of worn earth that tiles end to end, `width` a whole number of its waves: its two edges fray into the
    grass along a wavering line, and the lower one lies in the shade of its lip."""
    canvas = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            wave = math.sin(2 * math.pi * x / width) + 0.5 * math.sin(6 * math.pi * x / width + seed)
            ny = abs(y + 0.5 - height / 2) / (height / 2)
            r = ny / (0.8 + 0.08 * wave)
            if r > 1 or (r > 0.82 and not dither(x, y, (1 - r) * 5.5)):
                continue
            canvas.put(x, y, earth_code(x, y, seed, r, y > height / 2 and r > 0.75))
    return canvas.lines()


def earth_road(width, height, seed):
    """The lane turned to run north and south: it tiles top to bottom, and its shaded lip is on the east."""
    lane = earth_lane(height, width, seed)
    return ["".join(lane[x][y] for x in range(width)) for y in range(height)]


def turf():
    """Grass ground, 16 x 16, that tiles: the middle shade with blades of the lighter and darker ones."""
    canvas = Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            noise = speckle(x, y, 21)
            canvas.put(x, y, "4" if noise > 0.94 else "2" if noise < 0.04 else "3")
    for x, y in ((2, 3), (9, 1), (13, 9), (5, 11), (11, 14), (0, 7)):
        canvas.put(x, y, "4")
        canvas.put(x, (y + 1) % 16, "2")
    return canvas.lines()


def flowers(petal, seed):
    """A clump of wild flowers, 16 x 16: leafy stems with heads of one colour and pale hearts."""
    canvas = Canvas(16, 16)
    heads = [(4, 6), (10, 4), (7, 9), (12, 10)]
    for n, (hx, hy) in enumerate(heads):
        hx += int(speckle(n, seed, 1) * 3) - 1
        for y in range(hy + 1, 14):
            canvas.put(hx, y, "B")
        canvas.put(hx - 1, 12, "B")
        canvas.put(hx + 1, 11, "B")
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            canvas.put(hx + dx, hy + dy, petal)
        canvas.put(hx, hy, "6")
    canvas.outline()
    return canvas.lines()


def pebbles():
    """A few small stones, 16 x 16, half sunk in the ground."""
    canvas = Canvas(16, 16)
    for cx, cy, rx, ry in ((5, 9, 3.2, 2.2), (11, 11, 2.6, 1.8), (9, 6, 1.8, 1.3)):
        for y in range(16):
            for x in range(16):
                nx, ny = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
                if nx * nx + ny * ny <= 1:
                    light = lit(nx, ny)
                    canvas.put(x, y, "6" if light > 0.5 else "5" if light > 0 else "4" if light > -0.5 else "3")
    canvas.outline()
    return canvas.lines()


def reeds():
    """Reeds at the water's edge, 16 x 24: thin leaves of the leaf accent and the lighter shades, and brown heads."""
    canvas = Canvas(16, 24)
    for n, (x, top) in enumerate(((3, 5), (6, 2), (8, 7), (11, 3), (13, 8))):
        lean = 1 if n % 2 else -1
        for y in range(top, 22):
            dx = lean * (22 - y) // 12
            canvas.put(x + dx, y, "B" if y > top + 4 else "4")
        if n in (1, 3):
            for y in range(top, top + 4):
                canvas.put(x + lean * (22 - y) // 12, y, "2")
    for x in range(2, 15):
        canvas.put(x, 22, "2")
    canvas.outline()
    return canvas.lines()


def jetty():
    """A plank jetty, 48 x 24, running out over the water: lit planks with dark gaps, and posts below."""
    canvas = Canvas(48, 24)
    for y in range(3, 16):
        for x in range(0, 48):
            plank = x % 8
            if plank == 7:
                code = "1"
            elif y == 3:
                code = "5"
            elif y > 13:
                code = "2"
            else:
                code = "4" if speckle(x // 8, y, 9) > 0.3 or plank else "3"
            canvas.put(x, y, code)
    for px in (2, 21, 42):
        for y in range(16, 22):
            for x in range(px, px + 3):
                canvas.put(x, y, "3" if x == px else "2")
    canvas.outline()
    return canvas.lines()


def haystack():
    """A round stack of hay, 32 x 24: gold straw laid in strands round its dome, lit on top, shaded below."""
    canvas = Canvas(32, 24)
    for y in range(24):
        for x in range(32):
            nx, ny = (x + 0.5 - 16) / 14, (y + 0.5 - 15) / 10
            if nx * nx + ny * ny > 1 or y > 20:
                continue
            light = lit(nx, ny)
            # Strands run round the dome: short dashes along arcs that sag in the middle, seen from above.
            arc = y - 3 * (1 - nx * nx)
            strand = speckle(x // 3, int(arc // 2), 8) > 0.3 and arc % 2 < 1
            if light > 0.75:
                code = "6" if not strand else "E"
            elif light > -0.3:
                code = "E" if not strand else "4"
            else:
                code = "4" if not strand else "3"
            canvas.put(x, y, code)
    canvas.outline()
    canvas.shadow(16, 21, 15, 3)
    return canvas.lines()


def signpost():
    """A wooden sign on a post, 16 x 32, with dark strokes for its words."""
    canvas = Canvas(16, 32)
    for y in range(14, 28):
        for x in range(7, 9):
            canvas.put(x, y, "4" if x == 7 else "2")
    for y in range(5, 14):
        for x in range(1, 15):
            code = "5" if y == 5 else "2" if y == 13 else "4"
            if y in (8, 10) and 3 <= x <= 12 and (x + y) % 5:
                code = "1"
            canvas.put(x, y, code)
    canvas.outline()
    canvas.shadow(8, 28, 5, 2)
    return canvas.lines()


def crag(width, height, seed):
    """A crag of rough rock, lit on its crown and upper left, with cracks: the side of a pass."""
    canvas = Canvas(width, height)
    base = height - 4
    for y in range(height):
        for x in range(width):
            nx = (x + 0.5 - width / 2) / (width / 2)
            top = height * (0.08 + 0.16 * speckle(x // 4, seed, 6) + 0.5 * nx * nx)
            if y < top or y > base or abs(nx) > 1:
                continue
            ny = (y - top) / max(1, base - top)
            light = -0.7 * nx + 0.9 * (1 - ny) - 0.5 + 0.25 * (speckle(x // 3, y // 3, seed) - 0.5)
            code = "6" if light > 0.55 else "5" if light > 0.2 else "4" if light > -0.15 else "3" if light > -0.5 else "2"
            if y < top + 2:
                code = "5" if nx < 0.2 else "4"
            for crack in (0.3, 0.62):
                wiggle = int(2 * math.sin(y / 3 + seed + crack * 10))
                if x == int(width * crack) + wiggle and ny > 0.15:
                    code = "1"
            if y > base - 3 and speckle(x, y, seed + 1) > 0.6:
                code = "B"
            canvas.put(x, y, code)
    canvas.outline()
    canvas.shadow(width / 2, base + 1, width / 2, 3)
    return canvas.lines()


def cliff(width, height, seed):
    """A face of rock that tiles end to end: a jagged, lit crest over a face split by cracks into slabs, each lit on
    its left, and moss where it meets the ground. `width` is a whole number of its slabs."""
    canvas = Canvas(width, height)
    slab = 16
    for x in range(width):
        column = x // slab
        within = (x % slab) / slab
        crest = int(height * (0.1 + 0.22 * speckle(column, seed, 6)) + 3 * abs(within - 0.5)
                    + 2 * speckle(x // 2, seed, 9))
        for y in range(crest, height - 1):
            depth = (y - crest) / max(1, height - crest)
            light = 0.7 - 1.1 * within - 0.5 * depth + 0.3 * (speckle(x // 2, y // 3, seed) - 0.5)
            code = "5" if light > 0.35 else "4" if light > 0 else "3" if light > -0.4 else "2"
            if y < crest + 2:
                code = "6" if within < 0.5 else "5"
            elif (y - crest) % 10 == 9 and speckle(x // 3, y, seed + 3) > 0.3:
                code = "2"
            if x % slab == 0 or (speckle(column, y // 6, seed + 2) > 0.9 and x % slab == 8):
                code = "1"
            if y > height - 5 and speckle(x, y, seed + 1) > 0.5:
                code = "B"
            canvas.put(x, y, code)
    for x in range(width):
        canvas.put(x, height - 1, "0")
        for y in range(height):
            if canvas.get(x, y) != ".":
                canvas.put(x, y - 1, "0")
                break
    return canvas.lines()


def paving(width, height):
    """A round paved floor, seen at an angle: flagstones in staggered rows with dark seams, inside a kerb that is lit
    along its far edge and shaded along its near one."""
    canvas = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            nx, ny = (x + 0.5 - width / 2) / (width / 2), (y + 0.5 - height / 2) / (height / 2)
            r = math.hypot(nx, ny)
            if r > 1:
                continue
            if r > 0.88:
                code = "5" if ny < -0.2 else "2" if ny > 0.3 else "4"
            else:
                row = y // 8
                column = (x + (row % 2) * 7) // 14
                seam = y % 8 == 0 or (x + (row % 2) * 7) % 14 == 0
                code = "1" if seam else "4" if speckle(column, row, 12) > 0.45 else "3"
                if not seam and speckle(x, y, 14) > 0.97:
                    code = "5"
            canvas.put(x, y, code)
    canvas.outline()
    return canvas.lines()


# Each picture, and where it stands: the foot as a fraction of its height from the bottom ("tile" for ground that is
# laid in tiles from its corner).
PICTURES = {
    "oak": (oak, 0.09),
    "pine": (pine, 0.08),
    "cottage": (cottage, 0.06),
    "fence": (fence, 0.15),
    "earth-wide": (lambda: earth(48, 32, 1), 0.5),
    "earth-small": (lambda: earth(32, 24, 4), 0.5),
    "earth-ring": (lambda: earth(288, 200, 7, lobes=0.03, heart=0.3), 0.5),
    "earth-lane": (lambda: earth_lane(64, 56, 5), "tile"),
    "earth-road": (lambda: earth_road(48, 64, 6), "tile"),
    "turf": (turf, "tile"),
    "flowers-red": (lambda: flowers("D", 1), 0.12),
    "flowers-gold": (lambda: flowers("E", 2), 0.12),
    "flowers-pale": (lambda: flowers("6", 3), 0.12),
    "pebbles": (pebbles, 0.25),
    "reeds": (reeds, 0.08),
    "jetty": (jetty, 0.5),
    "haystack": (haystack, 0.12),
    "signpost": (signpost, 0.12),
    "crag": (lambda: crag(32, 32, 1), 0.12),
    "crag-tall": (lambda: crag(32, 48, 2), 0.08),
    "cliff": (lambda: cliff(64, 48, 3), "tile"),
    "cliff-low": (lambda: cliff(64, 32, 4), "tile"),
    "paving-round": (lambda: paving(112, 72), 0.5),
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites", "world", "country")
    os.makedirs(out, exist_ok=True)
    for name, (draw, pivot) in PICTURES.items():
        write_png(os.path.join(out, name + ".png"), draw())
        anchor = "[0, 0]" if pivot == "tile" else "[0.5, %s]" % pivot
        with open(os.path.join(out, name + ".json"), "w") as sprite:
            sprite.write('{ "type": "Sprite", "texture": "sprites/world/country/%s.png", "pivot": %s }\n'
                         % (name, anchor))


if __name__ == "__main__":
    main()
