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
