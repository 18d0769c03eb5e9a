#!/usr/bin/env python3
"""Turns the hand-drawn glyph sheet velmora-pixel.txt into the bitmap font content/fonts/velmora-pixel.bdf.

Run it from anywhere after changing the sheet: python3 art/fonts/make_font.py
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
SHEET = HERE / "velmora-pixel.txt"
OUTPUT = HERE.parent.parent / "content" / "fonts" / "velmora-pixel.bdf"

ASCENT = 8  # rows 0 to 7 lie above the baseline
DESCENT = 2  # rows 8 and 9 below it
GAP = 1  # paper after every glyph


def read_character(word):
    if word.upper().startswith("U+"):
        return int(word[2:], 16)
    if len(word) != 1:
        raise ValueError(f"{word!r} is neither one character nor U+XXXX")
    return ord(word)


def read_sheet(text):
    glyphs = {}
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        line = line.rstrip()
        if not line or line.startswith("#") and current is None:
            continue
        if line.startswith("= "):
            words = line[2:].split()
            code = read_character(words[0])
            if code in glyphs:
                raise ValueError(f"line {number}: U+{code:04X} is drawn twice")
            current = {"top": int(words[1]), "rows": [], "width": int(words[2]) if len(words) > 2 else None}
            glyphs[code] = current
            continue
        if current is None or set(line) - {"#", "."}:
            raise ValueError(f"line {number}: expected a glyph row of '#' and '.'")
        if current["rows"] and len(line) != len(current["rows"][0]):
            raise ValueError(f"line {number}: rows of one glyph must be equally wide")
        current["rows"].append(line)
    for code, glyph in glyphs.items():
        if glyph["width"] is None:
            glyph["width"] = len(glyph["rows"][0]) if glyph["rows"] else 0
        if glyph["top"] + len(glyph["rows"]) > ASCENT + DESCENT:
            raise ValueError(f"U+{code:04X} runs below the cell")
    return glyphs


def bdf(glyphs):
    height = ASCENT + DESCENT
    widest = max(glyph["width"] for glyph in glyphs.values())
    lines = [
        "STARTFONT 2.1",
        "COMMENT Velmora Pixel: the game's own font; see velmora-pixel.LICENSE.txt",
        f"FONT -Velmora-Velmora Pixel-Medium-R-Normal--{height}-{height * 10}-75-75-P-{widest * 10}-ISO10646-1",
        f"SIZE {height} 75 75",
        f"FONTBOUNDINGBOX {widest} {height} 0 {-DESCENT}",
        "STARTPROPERTIES 8",
        'FAMILY_NAME "Velmora Pixel"',
        'WEIGHT_NAME "Medium"',
        'COPYRIGHT "Velmora project, free to use under velmora-pixel.LICENSE.txt"',
        f"PIXEL_SIZE {height}",
        f"FONT_ASCENT {ASCENT}",
        f"FONT_DESCENT {DESCENT}",
        'CHARSET_REGISTRY "ISO10646"',
        'CHARSET_ENCODING "1"',
        "ENDPROPERTIES",
        f"CHARS {len(glyphs)}",
    ]
    for code in sorted(glyphs):
        glyph = glyphs[code]
        rows = glyph["rows"]
        width = glyph["width"] if rows else 0
        advance = glyph["width"] + GAP
        bottom = glyph["top"] + len(rows) - 1 if rows else ASCENT - 1
        lines += [
            f"STARTCHAR U+{code:04X}",
            f"ENCODING {code}",
            f"SWIDTH {advance * 1000 // height} 0",
            f"DWIDTH {advance} 0",
            f"BBX {width} {len(rows)} 0 {ASCENT - 1 - bottom}",
            "BITMAP",
        ]
        for row in rows:
            bits = int(row.replace("#", "1").replace(".", "0") or "0", 2) if row else 0
            padded = (len(row) + 7) // 8 * 8
            lines.append(f"{bits << (padded - len(row)):0{padded // 4}X}")
        lines.append("ENDCHAR")
    lines.append("ENDFONT")
    return "\n".join(lines) + "\n"


def main():
    glyphs = read_sheet(SHEET.read_text(encoding="utf-8"))
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(bdf(glyphs), encoding="ascii")
    print(f"{len(glyphs)} glyphs written to {OUTPUT.relative_to(HERE.parent.parent)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
