#!/usr/bin/env python3
"""Draws the story pictures' layers into content/sprites/pictures: python3 art/pictures/make_story_pictures.py

Each picture is a stack of layers, 440 x 200 pixels, shown at twice their size: wide enough to fill a 20:9 screen
and to drift with the pan stick without showing an edge. The far layers are opaque; the near ones are clear around
their shapes, so they can slide in over the rest.

ford-sky, ford-hills, ford-river, ford-kirsa          Kirsa at the old ford at dusk, the plank bridge before her
lantern-sky, lantern-roofs, lantern-light, lantern-pair   Maren's lantern in the meadow at night, two figures by it

Colours are the meadow palette's seven shades and five accents, and dithering is by a fixed pattern, never noise;
every run gives the same files.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "pictures")
W, H = 440, 200


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5)) + (255,)


SHADES = [hex_colour(c) for c in ("#1B1420", "#3A2933", "#5E4439", "#8A6847", "#B8935A", "#DCC38A", "#F4EBC9")]
GREEN, BLUE, RED, GOLD = (hex_colour(c) for c in ("#5C9A3C", "#4F86C6", "#C8452F", "#E8B93A"))
NIGHT = [hex_colour(c) for c in ("#141226", "#23244A", "#34406E", "#4F86C6")]
CLEAR = (0, 0, 0, 0)
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def band(colours, x, y, t):
    """A colour of the ramp at `t` from 0 to 1, dithered between neighbours."""
    level = max(0.0, min(1.0, t)) * (len(colours) - 1)
    low = int(level)
    if (level - low) * 16 > BAYER[y % 4][x % 4]:
        low += 1
    return colours[min(low, len(colours) - 1)]


def ridge(rng, base, amplitude, step):
    points = [rng.uniform(-1, 1) for _ in range(W // step + 3)]
    line = []
    for x in range(W):
        i, f = divmod(x / step, 1.0)
        f = f * f * (3 - 2 * f)
        line.append(base + amplitude * (points[int(i)] * (1 - f) + points[int(i) + 1] * f))
    return line


def canvas(fill=CLEAR):
    return [[fill] * W for _ in range(H)]


def save(name, pixels):
    write_rgba(os.path.join(OUT, name + ".png"), W, H, lambda x, y: pixels[y][x])
    with open(os.path.join(OUT, name + ".json"), "w") as file:
        file.write("// Made by art/pictures/make_story_pictures.py: a layer of a story picture.\n")
        file.write('{ "type": "Sprite", "texture": "sprites/pictures/' + name + '.png" }\n')


def figure(pixels, cx, foot, height, colour, rim, cloak=True, staff=False):
    """A standing figure seen from behind at an angle: head, shoulders, a cloak that widens to the ground."""
    head = max(3, height // 7)
    top = foot - height
    for y in range(top, foot):
        t = (y - top) / height
        if t < 0.16:
            half = head * math.sqrt(max(0.0, 1 - ((t - 0.08) / 0.08) ** 2))
        elif t < 0.24:
            half = head * 0.7
        else:
            half = head * (1.3 + (1.1 if cloak else 0.4) * (t - 0.24))
        for x in range(int(cx - half), int(cx + half) + 1):
            if 0 <= x < W and 0 <= y < H:
                pixels[y][x] = rim if x >= cx + half - 1 else colour
    if staff:
        for y in range(top - head, foot):
            if 0 <= y < H:
                pixels[y][int(cx + head * 2.2)] = rim


def ford():
    rng = random.Random(11)
    sky = canvas()
    dusk = [SHADES[1], (120, 70, 90, 255), (200, 110, 80, 255), SHADES[5]]
    for y in range(H):
        for x in range(W):
            sky[y][x] = band(dusk, x, y, y / (H * 0.72))
    sun_x, sun_y = 300, 120
    for y in range(H):
        for x in range(W):
            if (x - sun_x) ** 2 + (y - sun_y) ** 2 < 18 ** 2:
                sky[y][x] = SHADES[6]
    far = ridge(rng, 112, 12, 40)
    for x in range(W):
        for y in range(int(far[x]), H):
            sky[y][x] = band([SHADES[2], SHADES[1]], x, y, (y - far[x]) / 40)
    save("ford-sky", sky)

    hills = canvas()
    near = ridge(rng, 140, 14, 28)
    for x in range(W):
        for y in range(int(near[x]), H):
            hills[y][x] = band([SHADES[3], SHADES[2], SHADES[1]], x, y, (y - near[x]) / 50)
    for _ in range(26):
        tx = rng.randrange(W)
        top = int(near[tx]) - rng.randint(10, 22)
        for y in range(top, int(near[tx]) + 2):
            half = (y - top) * 0.35
            for x in range(int(tx - half), int(tx + half) + 1):
                if 0 <= x < W:
                    hills[y][x] = SHADES[1] if x > tx else SHADES[2]
    save("ford-hills", hills)

    river = canvas()
    for y in range(150, H):
        for x in range(W):
            wave = math.sin(x * 0.09 + y * 0.7) > 0.75
            river[y][x] = SHADES[6] if wave and y < 170 else band([BLUE, NIGHT[2], NIGHT[1]], x, y, (y - 150) / 50)
    for x in range(W):
        bank = 150 + int(3 * math.sin(x * 0.05))
        for y in range(bank - 4, bank):
            river[y][x] = SHADES[3]
    for x in range(120, 330):
        for y in (156, 157, 158):
            river[y][x] = SHADES[4] if y == 156 else SHADES[2]
        if x % 22 == 0:
            for y in range(158, 176):
                river[y][x] = SHADES[1]
    save("ford-river", river)

    kirsa = canvas()
    figure(kirsa, 150, 156, 44, SHADES[0], RED, staff=True)
    save("ford-kirsa", kirsa)


def lantern():
    rng = random.Random(23)
    sky = canvas()
    for y in range(H):
        for x in range(W):
            sky[y][x] = band(NIGHT, x, y, y / H)
    for _ in range(140):
        x, y = rng.randrange(W), rng.randrange(120)
        sky[y][x] = SHADES[6] if rng.random() < 0.3 else SHADES[5]
    for y in range(H):
        for x in range(W):
            if (x - 90) ** 2 + (y - 40) ** 2 < 13 ** 2 and (x - 96) ** 2 + (y - 37) ** 2 >= 11 ** 2:
                sky[y][x] = SHADES[6]
    save("lantern-sky", sky)

    roofs = canvas()
    ground = ridge(rng, 150, 5, 60)
    for x in range(W):
        for y in range(int(ground[x]), H):
            roofs[y][x] = band([NIGHT[1], NIGHT[0]], x, y, (y - ground[x]) / 40)
    for left in range(10, W, 70):
        width, wall = rng.randint(34, 48), rng.randint(18, 26)
        base = int(ground[min(left + width // 2, W - 1)]) + 2
        for y in range(base - wall, base):
            for x in range(left, min(left + width, W)):
                roofs[y][x] = NIGHT[0]
        peak = base - wall - width // 2
        for y in range(peak, base - wall):
            half = (y - peak) + 2
            for x in range(left + width // 2 - half, left + width // 2 + half):
                if 0 <= x < W:
                    roofs[y][x] = SHADES[1]
        window = left + width // 2 - 3
        for y in range(base - wall + 6, base - wall + 12):
            for x in range(window, min(window + 6, W)):
                roofs[y][x] = GOLD if rng.random() < 0.9 else SHADES[5]
    save("lantern-roofs", roofs)

    light = canvas()
    post_x = 220
    for y in range(H):
        for x in range(W):
            d = math.hypot(x - post_x, (y - 112) * 1.3)
            if d < 70:
                level = dithered_glow(x, y, 1 - d / 70)
                if level:
                    light[y][x] = (232, 185, 58, 40 * level)
    for y in range(110, 176):
        light[y][post_x] = SHADES[0]
        light[y][post_x + 1] = SHADES[1]
    for y in range(104, 116):
        for x in range(post_x - 4, post_x + 6):
            edge = y in (104, 115) or x in (post_x - 4, post_x + 5)
            light[y][x] = SHADES[0] if edge else (SHADES[6] if y < 108 else GOLD)
    save("lantern-light", light)

    pair = canvas()
    figure(pair, 180, 178, 46, SHADES[0], RED, staff=True)
    figure(pair, 262, 178, 40, SHADES[0], GREEN)
    save("lantern-pair", pair)


def dithered_glow(x, y, t):
    """0 to 3 steps of glow, dithered."""
    level = t * 3
    low = int(level)
    if (level - low) * 16 > BAYER[y % 4][x % 4]:
        low += 1
    return min(low, 3)


def main():
    os.makedirs(OUT, exist_ok=True)
    ford()
    lantern()


if __name__ == "__main__":
    main()
