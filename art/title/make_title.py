#!/usr/bin/env python3
"""Draws the title's pictures into content/sprites/title: python3 art/title/make_title.py

backdrop.png   a moonlit valley with a tower on a crag, 320 x 180, shown at twice its size behind the menu
dawn.png       the same valley at first light, the second shot of the title's background cycle
logo.png       the game's name in carved letters
frame.png      a 16 x 16 panel frame with a 4-pixel rim, for buttons and popups (tinted when selected)
slot.png       the picture of a saved slot: a small view of the village
All of it is drawn by the code below, from a fixed seed, so every run gives the same files.
"""

import math
import os
import sys
import random

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import write_rgba  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "title")


def write_png(path, width, height, pixels):
    write_rgba(path, width, height, lambda x, y: pixels[y * width + x])


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def ridge(width, base, amplitude, roughness, rng):
    """A mountain line: the height of the ground above the bottom for every column."""
    points = [rng.uniform(-1, 1) for _ in range(width // 8 + 3)]
    line = []
    for x in range(width):
        i, f = divmod(x / 8.0, 1.0)
        i = int(i)
        smooth = points[i] * (1 - f) + points[i + 1] * f
        line.append(base + amplitude * smooth + roughness * rng.uniform(-1, 1))
    return line


# Four-step dither: pixel art shades a gradient by a fixed pattern, not by noise.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dithered(x, y, t, steps):
    level = t * (steps - 1)
    low = int(level)
    if (level - low) * 16 > BAYER[y % 4][x % 4]:
        low += 1
    return min(low, steps - 1) / (steps - 1)


def valley(dawn):
    width, height = 320, 180
    rng = random.Random(7)
    if dawn:
        sky_top, sky_bottom = (70, 72, 128), (236, 160, 120)
        far, mid, near = (118, 96, 140), (72, 60, 104), (36, 32, 60)
        glow = (255, 220, 160)
    else:
        sky_top, sky_bottom = (10, 12, 32), (52, 50, 98)
        far, mid, near = (44, 48, 88), (28, 30, 62), (14, 14, 32)
        glow = (236, 232, 200)
    pixels = [None] * (width * height)
    for y in range(height):
        for x in range(width):
            pixels[y * width + x] = mix(sky_top, sky_bottom, dithered(x, y, y / (height * 0.8), 6))
    # Stars at night, a few bright ones with a cross.
    if not dawn:
        for _ in range(90):
            x, y = rng.randrange(width), rng.randrange(int(height * 0.55))
            pixels[y * width + x] = (200, 200, 230, 255) if rng.random() < 0.7 else (255, 240, 190, 255)
        for _ in range(6):
            x, y = rng.randrange(4, width - 4), rng.randrange(4, 60)
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                pixels[(y + dy) * width + x + dx] = (255, 250, 220, 255)
    # The moon, or the sun rising behind the far range.
    cx, cy, radius = (250, 46, 14) if not dawn else (90, 112, 18)
    for y in range(cy - radius - 8, cy + radius + 8):
        for x in range(cx - radius - 8, cx + radius + 8):
            if 0 <= x < width and 0 <= y < height:
                d = math.hypot(x - cx, y - cy)
                i = y * width + x
                if d <= radius:
                    shade = 0.0 if dawn else dithered(x, y, max(0.0, (x - cx + radius * 0.3) / (radius * 2)), 3) * 0.35
                    pixels[i] = mix(glow, (150, 150, 170), shade)
                elif d <= radius + 8 and dithered(x, y, 1 - (d - radius) / 8, 4) > 0.5:
                    pixels[i] = mix(pixels[i], glow, 0.25)
    # Three ranges, far to near.
    for colour, base, amplitude, roughness in ((far, 70, 18, 1.5), (mid, 50, 14, 1.0), (near, 26, 8, 0.6)):
        line = ridge(width, base, amplitude, roughness, rng)
        for x in range(width):
            top = height - int(line[x])
            for y in range(max(0, top), height):
                edge = y - top < 2
                pixels[y * width + x] = mix(colour, glow, 0.18) if edge and colour is far else colour
    # The tower on its crag, with a lit window.
    crag_x, crag_top = 196, 112
    for y in range(crag_top, height):
        spread = (y - crag_top) // 2 + 6
        for x in range(crag_x - spread, crag_x + spread):
            if 0 <= x < width:
                pixels[y * width + x] = near
    for y in range(crag_top - 34, crag_top):
        for x in range(crag_x - 5, crag_x + 5):
            pixels[y * width + x] = near
    for x in range(crag_x - 7, crag_x + 7):
        for y in range(crag_top - 38, crag_top - 34):
            if (x - crag_x) % 3 != 0 or y > crag_top - 36:
                pixels[y * width + x] = near
    for y in range(crag_top - 28, crag_top - 24):
        for x in range(crag_x - 1, crag_x + 1):
            pixels[y * width + x] = (255, 210, 110, 255)
    # Mist over the valley floor.
    for y in range(height - 30, height - 14):
        for x in range(width):
            wave = math.sin(x / 17.0 + y) * 0.5 + 0.5
            if dithered(x, y, wave * 0.6, 4) > 0.5:
                pixels[y * width + x] = mix(pixels[y * width + x], glow, 0.22)
    return width, height, pixels


# The letters of the name, 5 x 7 each.
LETTERS = {
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "M": ["X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
}


def logo():
    word, scale, gap = "VELMORA", 3, 1
    width = len(word) * (5 * scale + gap * scale) + 4
    height = 7 * scale + 6
    solid = [[False] * width for _ in range(height)]
    for n, char in enumerate(word):
        for row, bits in enumerate(LETTERS[char]):
            for col, bit in enumerate(bits):
                if bit == "X":
                    for dy in range(scale):
                        for dx in range(scale):
                            solid[2 + row * scale + dy][2 + n * (6 * scale) + col * scale + dx] = True
    top, bottom, rim = (255, 236, 170), (200, 128, 60), (40, 20, 24)
    pixels = [(0, 0, 0, 0)] * (width * height)
    for y in range(height):
        for x in range(width):
            if solid[y][x]:
                t = dithered(x, y, (y - 2) / (7 * scale), 4)
                pixels[y * width + x] = mix(top, bottom, t)
                if y > 0 and not solid[y - 1][x]:
                    pixels[y * width + x] = (255, 250, 230, 255)
            elif any(0 <= y + dy < height and 0 <= x + dx < width and solid[y + dy][x + dx]
                     for dy in (-1, 0, 1, 2) for dx in (-1, 0, 1)):
                pixels[y * width + x] = rim + (255,)
    return width, height, pixels


def frame():
    size = 16
    rim, edge, inner, light = (24, 20, 36, 255), (150, 130, 100, 255), (36, 32, 54, 235), (210, 190, 140, 255)
    pixels = []
    for y in range(size):
        for x in range(size):
            border = min(x, y, size - 1 - x, size - 1 - y)
            corner = (x in (0, size - 1)) and (y in (0, size - 1))
            if corner:
                pixels.append((0, 0, 0, 0))
            elif border == 0:
                pixels.append(rim)
            elif border == 1:
                pixels.append(light if (x + y) % 2 == 0 and (y == 1 or x == 1) else edge)
            elif border == 2:
                pixels.append(rim)
            else:
                pixels.append(inner)
    return size, size, pixels


def slot_picture():
    width, height, big = valley(True)
    # Every fourth pixel of the dawn valley, and a gold rim.
    small_w, small_h = 80, 45
    pixels = []
    for y in range(small_h):
        for x in range(small_w):
            if x in (0, small_w - 1) or y in (0, small_h - 1):
                pixels.append((200, 160, 90, 255))
            else:
                pixels.append(big[(y * 4) * width + x * 4])
    return small_w, small_h, pixels


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, picture in (("backdrop.png", valley(False)), ("dawn.png", valley(True)), ("logo.png", logo()),
                          ("frame.png", frame()), ("slot.png", slot_picture())):
        write_png(os.path.join(OUT, name), *picture)


if __name__ == "__main__":
    main()
