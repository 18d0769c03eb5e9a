"""Writes RGBA PNG files with the standard library alone. Every art script draws through it."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_rgba(path, width, height, pixel_at):
    """`pixel_at(x, y)` gives an (r, g, b, a) tuple, or (r, g, b) for an opaque pixel."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            pixel = tuple(pixel_at(x, y))
            raw.extend(pixel if len(pixel) == 4 else pixel + (255,))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as file:
        file.write(png)


def write_lines(path, lines, colour_of):
    """A picture drawn as rows of characters, each turned into a colour by `colour_of`."""
    write_rgba(path, len(lines[0]), len(lines), lambda x, y: colour_of(lines[y][x]))


# The colours every icon sheet draws with; a sheet adds its own to them.
ICON_COLOURS = {
    ".": (0, 0, 0, 0),
    "k": (20, 18, 28, 255),     # outline
    "y": (255, 214, 96, 255),   # gold
    "o": (196, 140, 50, 255),   # gold shade
    "w": (250, 246, 230, 255),  # glint
    "r": (200, 70, 70, 255),    # red
    "R": (130, 40, 50, 255),    # red shade
    "b": (150, 100, 60, 255),   # wood
    "B": (100, 64, 40, 255),    # wood shade
}


def write_icon_sheet(folder, name, icons, palette, cell, comment):
    """Icons drawn as rows of characters of `palette`, side by side in one row of `cell`-pixel squares, into
    `folder`/`name`.png, with the sheet `name`.json that cuts them by name; `comment` heads the sheet. The texture is
    named from "content" down, as content names it."""
    import json
    import os

    names = list(icons)
    pixels = [[(0, 0, 0, 0)] * (cell * len(names)) for _ in range(cell)]
    for index, icon in enumerate(names):
        assert len(icons[icon]) == cell, icon
        for y, row in enumerate(icons[icon]):
            assert len(row) == cell, (icon, y)
            for x, char in enumerate(row):
                pixels[y][index * cell + x] = palette[char]
    os.makedirs(folder, exist_ok=True)
    write_rgba(os.path.join(folder, name + ".png"), cell * len(names), cell, lambda x, y: pixels[y][x])
    texture = os.path.relpath(os.path.join(folder, name + ".png"), os.path.join(folder, "..", "..")).replace(os.sep, "/")
    sheet = {"type": "SpriteSheet", "texture": texture, "cell": [cell, cell], "names": names}
    with open(os.path.join(folder, name + ".json"), "w") as file:
        file.write("// " + comment + "\n")
        json.dump(sheet, file, indent=4)
        file.write("\n")
