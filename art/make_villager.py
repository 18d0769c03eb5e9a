#!/usr/bin/env python3
"""Draws Maren, the tea seller of the meadow, and writes her sheet and clips: python3 art/make_villager.py

Frames are 24 x 32 pixels, seen from above at an angle and facing right, on the player's body plan: two idle frames
(breathing), two talking frames (mouth open and closed, the near hand raised), four walk frames and a bow. She wears
a long ochre robe with a rust apron and a grey bun, so she reads apart from the player's teal coat. Shapes are
filled first and outlined after.

Writes content/sprites/villager.png and .json, one clip a file in content/anims/villager/, and the clip set
content/anims/villager.json that her callback animation player reads. Clips key the sprite of the child "Sprite".
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_player  # noqa: E402
from make_player import ellipse, rect, outline, blank, INK  # noqa: E402
from make_sprites import write_png  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

COLOURS = {
    "r": (214, 160, 70, 255),   # robe
    "R": (164, 112, 50, 255),   # robe shade
    "a": (170, 72, 54, 255),    # apron
    "n": (176, 172, 184, 255),  # grey hair
    "N": (132, 126, 144, 255),  # hair shade
    "m": (120, 40, 48, 255),    # open mouth
}


def figure(bob=0, stride=0, arm=0, talk=False, bow=0):
    g = blank()
    ellipse(g, 12, 30.5, 7, 1.6, "o")
    rect(g, 10 - stride, 26 - bob, 13 - stride, 30, "B")
    rect(g, 12 + stride, 26 - bob, 15 + stride, 30, "B")
    # A long robe to the ankles, the apron in front.
    ellipse(g, 12, 19 - bob, 6, 6.5, "r")
    rect(g, 6, 19 - bob, 18, 27 - bob, "r")
    rect(g, 6, 19 - bob, 9, 27 - bob, "R")
    rect(g, 13, 20 - bob, 17, 27 - bob, "a")
    # The near arm, raised while she talks.
    if talk:
        rect(g, 15, 14 - bob, 18, 19 - bob, "R")
        rect(g, 16, 12 - bob, 19, 14 - bob, "s")
    else:
        rect(g, 14 + arm, 16 - bob, 17 + arm, 22 - bob, "R")
        rect(g, 14 + arm, 22 - bob, 17 + arm, 24 - bob, "s")
    head = bob - bow
    ellipse(g, 12 + bow, 9.5 - head, 7.5, 6.5, "s")
    ellipse(g, 11 + bow, 6 - head, 7.5, 4.0, "n")
    ellipse(g, 6 + bow, 5 - head, 3, 3, "N")
    rect(g, 9 + bow, 14 - head, 16 + bow, 16 - head, "S")
    rect(g, 15 + bow, 9 - head, 17 + bow, 11 - head, "w")
    rect(g, 16 + bow, 9 - head, 17 + bow, 11 - head, INK)
    if talk:
        rect(g, 16 + bow, 13 - head, 18 + bow, 14 - head, "m")
    outline(g)
    return ["".join(row) for row in g]


FRAMES = [
    ("idle-0", figure()),
    ("idle-1", figure(bob=1)),
    ("talk-0", figure(talk=True)),
    ("talk-1", figure(bob=1)),
    ("walk-0", figure(bob=1, stride=2, arm=-1)),
    ("walk-1", figure(stride=1)),
    ("walk-2", figure(bob=1, stride=-2, arm=1)),
    ("walk-3", figure(stride=-1)),
    ("bow-0", figure(bow=2, arm=1)),
]

CLIPS = {
    "idle": (0.5, True, ["idle-0", "idle-1"], "Breathing at rest."),
    "talk": (0.2, True, ["talk-0", "talk-1"], "Talking, the near hand raised."),
    "walk": (0.15, True, ["walk-0", "walk-1", "walk-2", "walk-3"], "Walking."),
    "bow": (0.8, False, ["bow-0"], "A short bow, held, then back."),
}
# The frames of a clip on which a foot comes down, each sounding a step by the floor underfoot.
STEP_FRAMES = {"walk": [0, 2]}


def write_character(stem, frames, clips, who, script="art/make_villager.py"):
    """Writes a villager's sheet content/sprites/STEM.png and .json, its clips in content/anims/STEM/ and the clip set
    content/anims/STEM.json; `who` names them in the notes ("Maren's")."""
    sheet = ["".join(f[y] for _, f in frames) for y in range(make_player.H)]
    write_png(os.path.join(ROOT, "sprites", stem + ".png"), sheet)
    with open(os.path.join(ROOT, "sprites", stem + ".json"), "w") as file:
        file.write("// Made by " + script + ": " + who + " frames, 24 x 32 pixels, standing on the pivot.\n")
        json.dump({"type": "SpriteSheet", "texture": "sprites/" + stem + ".png", "cell": [24, 32],
                   "pivot": [0.5, 0.0625], "names": [name for name, _ in frames]}, file, indent=4)
        file.write("\n")
    os.makedirs(os.path.join(ROOT, "anims", stem), exist_ok=True)
    entries = []
    for clip, (step, looped, names, note) in clips.items():
        keys = [[round(i * step, 3), "sprites/" + stem + "#" + name] for i, name in enumerate(names)]
        data = {"type": "AnimationClip", "length": round(step * len(names), 3), "loop": looped,
                "tracks": [{"path": "Sprite", "field": "SpriteRenderer.sprite", "step": True, "keys": keys}]}
        if clip in STEP_FRAMES:
            data["events"] = [{"time": round(i * step, 3), "call": "PlayFootstepSound"} for i in STEP_FRAMES[clip]]
        with open(os.path.join(ROOT, "anims", stem, clip + ".json"), "w") as file:
            file.write("// Made by " + script + ". " + note + "\n")
            json.dump(data, file, indent=4)
            file.write("\n")
        entries.append({"id": clip, "clip": "anims/" + stem + "/" + clip})
    with open(os.path.join(ROOT, "anims", stem + ".json"), "w") as file:
        file.write("// Made by " + script + ": " + who + " clips by the ids that dialogue plays.\n")
        json.dump({"type": "AnimationSetup", "entries": entries}, file, indent=4)
        file.write("\n")


def main():
    make_player.COLOURS.update(COLOURS)
    import make_sprites

    make_sprites.PALETTE.update(make_player.COLOURS)
    write_character("villager", FRAMES, CLIPS, "Maren's")


if __name__ == "__main__":
    main()
