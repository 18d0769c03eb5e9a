#!/usr/bin/env python3
"""Draws the four enemy kinds and writes their sheets, clips and clip sets: python3 art/make_enemies.py

Every kind is one figure drawn from shapes in a 32 x 32 design space (the boss at one and a half times that size, in
48 x 48 cells), seen from above at an angle and facing right. A pose says where the body leans, how far the legs
stride and where each arm and the weapon point; shapes are filled back to front and outlined after, so every frame
keeps the same one-pixel dark edge. Attacks read at a glance: the wind-up pulls the weapon far back with a glint (the
tell), the strike throws it through a pale arc, and the recovery leaves the guard open.

Writes content/sprites/enemies/KIND.png and .json, one clip a file in content/anims/enemies/KIND/, and the clip set
content/anims/enemies/KIND.json that the enemy's animation player reads. Clips key the sprite of the child object
"Sprite" of the enemy. Also draws the telegraph particle, the disarm shards and the enemy bar's pieces.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import write_lines, write_rgba  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# Colours every kind shares; each kind adds its cloth, trim and metal.
COMMON = {
    ".": (0, 0, 0, 0),
    "k": (22, 18, 30, 255),     # outline
    "s": (232, 190, 150, 255),  # skin
    "S": (190, 146, 112, 255),  # skin shade
    "w": (250, 246, 236, 255),  # eye, glint
    "o": (0, 0, 0, 90),         # shadow on the ground
    "g": (255, 248, 220, 255),  # strike arc, flash
    "G": (255, 206, 120, 255),  # flash edge
    "y": (255, 226, 90, 255),   # dizzy stars
    "b": (222, 208, 174, 255),  # horn
}

# The design space of one figure; the boss is drawn at SCALE 1.5.
SIZE = 32


class Canvas:
    def __init__(self, size, scale):
        self.w = self.h = size
        self.scale = scale
        self.px = [["."] * size for _ in range(size)]

    def _each(self, x0, y0, x1, y1):
        s = self.scale
        for y in range(max(0, int(y0 * s) - 1), min(self.h, int(y1 * s) + 2)):
            for x in range(max(0, int(x0 * s) - 1), min(self.w, int(x1 * s) + 2)):
                yield x, y, (x + 0.5) / s, (y + 0.5) / s

    def ellipse(self, cx, cy, rx, ry, colour):
        for x, y, u, v in self._each(cx - rx, cy - ry, cx + rx, cy + ry):
            if ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1:
                self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for x, y, u, v in self._each(x0, y0, x1, y1):
            if x0 <= u < x1 and y0 <= v < y1:
                self.px[y][x] = colour

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        pad = width / 2
        for x, y, u, v in self._each(min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad):
            t = max(0.0, min(1.0, ((u - x0) * dx + (v - y0) * dy) / length2))
            if math.hypot(u - (x0 + t * dx), v - (y0 + t * dy)) <= pad:
                self.px[y][x] = colour

    def arc(self, cx, cy, radius, start, end, width, colour):
        """A pale swept arc from `start` to `end` degrees (0 is forward, 90 up), as a strike's trail."""
        low, high = min(start, end), max(start, end)
        for x, y, u, v in self._each(cx - radius - width, cy - radius - width, cx + radius + width, cy + radius + width):
            angle = math.degrees(math.atan2(cy - v, u - cx))
            if low <= angle <= high and abs(math.hypot(u - cx, v - cy) - radius) <= width / 2:
                self.px[y][x] = colour

    def star(self, cx, cy, colour):
        self.line(cx - 1.5, cy, cx + 1.5, cy, 1, colour)
        self.line(cx, cy - 1.5, cx, cy + 1.5, 1, colour)

    def outline(self):
        solid = [[c not in ".o" for c in row] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if solid[y][x]:
                    continue
                if any(0 <= x + dx < self.w and 0 <= y + dy < self.h and solid[y + dy][x + dx]
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.px[y][x] = "k"

    def rows(self):
        return ["".join(row) for row in self.px]


def toward(x, y, angle, length):
    """The point `length` from (x, y) at `angle` degrees (0 forward, 90 up)."""
    return x + math.cos(math.radians(angle)) * length, y - math.sin(math.radians(angle)) * length


class Pose:
    """One frame of a figure. Angles are in degrees: 0 points forward (right), 90 up, -90 down."""

    def __init__(self, bob=0, stride=0, lean=0, front=-70, back=-100, weapon=None, grip=None, flash=None, arc=None,
                 stars=False, flying=None, ball=None, kneel=0, shout=False, lift=0):
        self.bob, self.stride, self.lean, self.kneel, self.lift = bob, stride, lean, kneel, lift
        self.front, self.back = front, back  # arm angles
        self.weapon = weapon  # angle of the held weapon, or None when the hand is empty
        self.grip = grip  # "two" holds the weapon with both hands
        self.flash = flash  # (x, y, radius) of a flash of light
        self.arc = arc  # (start, end) of a strike's trail around the shoulder
        self.stars = stars  # dazed
        self.flying = flying  # (x, y, angle) of a weapon knocked out of the hand
        self.ball = ball  # (x, y) of a chain ball held out on its chain
        self.shout = shout  # mouth open


class Kind:
    """Everything that makes one kind look like itself."""

    def __init__(self, name, colours, scale=1.0, width=6.0, head=5.5, weapon="sword", headgear="helm"):
        self.name, self.colours, self.scale = name, colours, scale
        self.width, self.head, self.weapon, self.headgear = width, head, weapon, headgear

    def draw(self, pose):
        c = Canvas(round(SIZE * self.scale), self.scale)
        p = pose
        top = -p.bob + p.kneel  # body rises with bob and sinks when kneeling
        hip = 23 + top
        x = 16 + p.lean
        c.ellipse(16, 30.4, self.width + 2, 1.6, "o")
        # Back arm first, behind everything.
        shoulder_back = (x - 2, 17 + top)
        hand_back = toward(*shoulder_back, p.back, 6)
        c.line(*shoulder_back, *hand_back, 2.6, "M")
        c.ellipse(*hand_back, 1.3, 1.3, "S")
        # Legs: the far one darker.
        knee = 0 if not p.kneel else 2
        c.rect(x - 4 - p.stride, hip, x - 1 - p.stride, 29 - knee, "N")
        c.rect(x - 4 - p.stride, 28 - knee, x - p.stride, 30, "K")
        c.rect(x + p.stride, hip, x + 3 + p.stride, 29, "n" if self.weapon != "ball" else "N")
        c.rect(x + p.stride, 28, x + 4 + p.stride, 30, "K")
        self.torso(c, x, top)
        self.headwear(c, x, top, p)
        # Weapon in the front hand, then the arm over it.
        shoulder = (x + 2, 17 + top)
        hand = toward(*shoulder, p.front, 6)
        if p.arc:
            c.arc(shoulder[0], shoulder[1], 11, p.arc[0], p.arc[1], 2.2, "g")
        if p.weapon is not None:
            self.held(c, hand, p.weapon)
        if p.ball:
            c.line(*hand, *p.ball, 1, "N")
            self.iron_ball(c, *p.ball)
        if p.grip == "two":
            c.line(*shoulder_back, *hand, 2.6, "M")
        # The near arm gets its own dark edge, so that it reads against the body.
        c.line(*shoulder, *hand, 3.6, "k")
        c.line(*shoulder, *hand, 2.0, "m")
        c.ellipse(*hand, 1.4, 1.4, "s")
        if p.flying:
            self.held(c, (p.flying[0], p.flying[1]), p.flying[2], short=True)
        if p.flash:
            fx, fy, r = p.flash
            c.ellipse(fx, fy, r + 1, r + 1, "G")
            c.ellipse(fx, fy, r, r, "g")
        c.outline()
        if p.stars:
            for sx, sy in ((x - 5, 3 + top), (x + 1, 1.5 + top), (x + 6, 3.5 + top)):
                c.star(sx, sy, "y")
        return c.rows()

    def torso(self, c, x, top):
        w = self.width
        c.ellipse(x, 20 + top, w, 5.5, "m")
        c.rect(x - w, 20 + top, x + w, 25 + top, "m")
        c.rect(x - w, 20 + top, x - w + 3, 25 + top, "M")
        c.rect(x - w, 21 + top, x + w, 22 + top, "a")  # belt or sash
        if self.headgear == "horns":  # the boss's cape and plate
            c.rect(x - w - 1, 16 + top, x - w + 2, 27 + top, "A")
            c.ellipse(x + 1, 17 + top, w - 1, 2.5, "n")

    def headwear(self, c, x, top, p):
        r = self.head
        hy = 10.5 + top
        c.ellipse(x, hy, r + 0.5, r, "s")
        c.rect(x - 2, hy + r - 1.5, x + 4, hy + r + 0.5, "S")  # chin shadow
        gear = self.headgear
        if gear == "helm":  # round steel cap with a neck guard and a tall plume
            c.ellipse(x - 0.5, hy - 2.5, r + 1, r - 2, "N")
            c.ellipse(x - 1, hy - 3.5, r - 1, r - 3.5, "n")
            c.rect(x - r - 0.5, hy - 2.5, x - 2, hy + 3, "N")
            c.line(x - 1, hy - r, x - 5, hy - r - 4, 2.4, "a")
            c.line(x - 5, hy - r - 4, x - 8, hy - r - 3, 2, "A")
        elif gear == "hood":  # pointed hood that trails back, a scarf across the mouth
            c.ellipse(x - 1, hy - 1, r + 1, r, "m")
            c.line(x - 3, hy - 3, x - 9, hy + 1, 3, "M")
            c.rect(x, hy + 1.5, x + r + 1, hy + 3.5, "a")
        elif gear == "topknot":  # shaved head, a knot of hair on top, a heavy brow
            c.ellipse(x - 1, hy - r + 0.5, 2, 1.6, "A")
            c.rect(x + 1, hy - 2, x + r, hy - 1, "A")
        elif gear == "horns":  # horned helm with a face guard
            c.ellipse(x - 0.5, hy - 1, r + 1, r - 0.5, "n")
            c.rect(x - r - 0.5, hy - 1, x, hy + 4, "N")
            for side in (-1, 1):  # two horns sweeping out and up
                base, bend, tip = (x + 3 * side, hy - r + 2), (x + 8 * side, hy - r), (x + 8.5 * side, hy - r - 4)
                c.line(*base, *bend, 2.4, "b")
                c.line(*bend, *tip, 1.6, "b")
            c.rect(x + 1, hy - 0.5, x + r, hy + 0.5, "k")
        # Eye facing right (the boss's glows through its visor), and a mouth when shouting.
        eye = "a" if gear == "horns" else "w"
        c.rect(x + 2.5, hy - 0.5, x + 4.5, hy + 2, eye)
        if gear != "horns":
            c.rect(x + 3.5, hy - 0.5, x + 4.5, hy + 2, "k")
        if p.shout:
            c.rect(x + 2, hy + 3, x + 4.5, hy + 4.5, "k")

    def held(self, c, hand, angle, short=False):
        hx, hy = hand
        kind = self.weapon
        if kind == "sword":
            tip = toward(hx, hy, angle, 8 if short else 12)
            c.line(hx, hy, *tip, 2.2, "n")
            c.line(*toward(hx, hy, angle, 2), *tip, 1.0, "w")
            c.line(*toward(hx, hy, angle + 90, 2), *toward(hx, hy, angle - 90, 2), 1.4, "A")
        elif kind == "knife":
            tip = toward(hx, hy, angle, 4)
            c.line(hx, hy, *tip, 1.4, "n")
        elif kind == "ball":
            self.iron_ball(c, *toward(hx, hy, angle, 2.5), small=short)
        elif kind == "glaive":
            butt = toward(hx, hy, angle + 180, 6)
            tip = toward(hx, hy, angle, 12 if short else 14)
            c.line(*butt, *tip, 1.6, "A")
            blade_end = toward(*tip, angle - 35, 6)
            c.line(*tip, *blade_end, 2.6, "n")
            c.line(*toward(*tip, angle, 1), *blade_end, 1.2, "w")

    def iron_ball(self, c, bx, by, small=False):
        r = 2.2 if small else 3.2
        c.ellipse(bx, by, r, r, "N")
        c.ellipse(bx - 0.8, by - 0.8, r * 0.45, r * 0.45, "n")
        for angle in (45, 135, 225, 315):
            c.line(*toward(bx, by, angle, r), *toward(bx, by, angle, r + 1.2), 1, "N")


def palette(cloth, cloth_shade, trim, trim_shade, metal, metal_shade, boots):
    colours = dict(COMMON)
    colours.update({"m": cloth, "M": cloth_shade, "a": trim, "A": trim_shade, "n": metal, "N": metal_shade,
                    "K": boots})
    return colours


KINDS = [
    # The swordsman: crimson tabard, steel helm with a plume, a long straight sword.
    Kind("swordsman", palette((168, 48, 56, 255), (112, 30, 42, 255), (236, 192, 80, 255), (160, 112, 48, 255),
                              (184, 192, 204, 255), (104, 110, 128, 255), (56, 40, 40, 255)),
         weapon="sword", headgear="helm"),
    # The thrower: a lean figure in a moss-green hood and ochre scarf, throwing knives.
    Kind("thrower", palette((88, 132, 72, 255), (56, 90, 54, 255), (216, 156, 64, 255), (150, 96, 44, 255),
                              (200, 204, 212, 255), (96, 100, 112, 255), (62, 48, 40, 255)),
         width=5.0, weapon="knife", headgear="hood"),
    # The chain-ball fighter: broad, shaven, in a rust vest, swinging an iron ball.
    Kind("chainball", palette((150, 92, 56, 255), (102, 60, 40, 255), (54, 48, 66, 255), (36, 32, 46, 255),
                              (140, 146, 160, 255), (70, 72, 88, 255), (48, 36, 34, 255)),
         width=7.5, head=5.0, weapon="ball", headgear="topknot"),
    # The boss: violet armour, a horned helm with a glowing visor, a cape, and a glaive.
    Kind("boss", palette((92, 62, 140, 255), (60, 38, 96, 255), (236, 112, 60, 255), (140, 40, 52, 255),
                         (196, 190, 210, 255), (100, 92, 124, 255), (40, 30, 48, 255)),
         scale=1.5, width=6.5, weapon="glaive", headgear="horns"),
]


def poses(kind):
    """Frames by name for one kind. Every kind has the same reactions; the attacks are its own."""
    w = 0  # the weapon's rest angle: held low and forward
    rest = {"sword": -40, "knife": -80, "ball": -90, "glaive": 60}[kind.weapon]
    frames = {
        "idle-0": Pose(weapon=rest),
        "idle-1": Pose(bob=1, weapon=rest - 5),
        "walk-0": Pose(bob=1, stride=3, front=-60, back=-110, weapon=rest),
        "walk-1": Pose(stride=1, weapon=rest),
        "walk-2": Pose(bob=1, stride=-3, front=-80, back=-80, weapon=rest + 5),
        "walk-3": Pose(stride=-1, weapon=rest),
        # Struck: the body thrown back, the weapon flung wide.
        "knockback-0": Pose(lean=-2, stride=-2, front=20, back=150, weapon=rest + 60, shout=True),
        "knockback-1": Pose(lean=-1, stride=-1, front=0, back=170, weapon=rest + 40),
        # Struck while re-arming: the weapon pulled up across the body in a guard.
        "knockback-armed-0": Pose(lean=-2, stride=-2, front=30, back=-30, weapon=55, shout=True),
        "knockback-armed-1": Pose(lean=-1, stride=-1, front=20, back=-40, weapon=45),
        "recover-0": Pose(kneel=1, front=-40, weapon=rest + 10),
        "recover-1": Pose(bob=1, front=-55, weapon=rest),
        # Dazed: slumped, arms hanging, stars overhead.
        "stun-0": Pose(kneel=2, lean=-1, front=-95, back=-90, weapon=-95, stars=True),
        "stun-1": Pose(kneel=2, lean=1, front=-85, back=-95, weapon=-85, stars=True),
        # Disarmed: the weapon leaves the hand; a perfect disarm bursts with light.
        "disarm-react-0": Pose(lean=-2, front=60, back=130, flying=(24, 6, 60), shout=True),
        "disarm-react-1": Pose(lean=-1, kneel=1, front=10, back=150, flying=(28, 2, 120)),
        "disarm-react-perfect-0": Pose(lean=-3, front=70, back=140, flying=(25, 6, 45), flash=(24, 14, 3),
                                        shout=True),
        "disarm-react-perfect-1": Pose(lean=-2, kneel=1, front=30, back=160, flying=(29, 2, 140),
                                        flash=(26, 12, 2)),
        # Running away, empty-handed; after a perfect disarm with both arms thrown up.
        "disarm-flee-0": Pose(bob=1, stride=3, lean=1, front=-20, back=-150),
        "disarm-flee-1": Pose(stride=-3, lean=1, front=-150, back=-20),
        "disarm-flee-perfect-0": Pose(bob=1, stride=3, lean=1, front=110, back=70, shout=True),
        "disarm-flee-perfect-1": Pose(stride=-3, lean=1, front=100, back=80, shout=True),
    }
    del w
    frames.update(ATTACKS[kind.weapon]())
    return frames


def sword_attacks():
    return {
        # The slash: sword hauled up and back, a glint on the blade; then a wide downward sweep.
        "slash-windup-0": Pose(lean=-1, stride=-1, front=120, back=-140, weapon=150),
        "slash-windup-1": Pose(lean=-2, stride=-2, front=130, back=-150, weapon=160, flash=(6, 5, 1)),
        "slash-strike-0": Pose(lean=2, stride=3, front=0, back=-160, weapon=-10, arc=(-20, 130)),
        "slash-strike-1": Pose(lean=3, stride=3, front=-50, back=-170, weapon=-50, arc=(-60, 60)),
        "slash-recover-0": Pose(lean=1, stride=2, front=-70, weapon=-70),
        # The lunge: sword drawn back level, then a straight thrust.
        "lunge-windup-0": Pose(lean=-2, stride=-2, front=180, back=-120, weapon=0, flash=(4, 16, 1)),
        "lunge-strike-0": Pose(lean=3, stride=4, front=0, back=-170, weapon=0, arc=(-8, 8)),
        "lunge-recover-0": Pose(lean=2, stride=3, front=-30, weapon=-30),
    }


def knife_attacks():
    return {
        # The throw: knife cocked far behind the head, then the arm snaps forward and the hand is empty.
        "throw-windup-0": Pose(lean=-1, stride=-1, front=140, back=-30, weapon=160),
        "throw-windup-1": Pose(lean=-2, stride=-2, front=150, back=-20, weapon=170, flash=(9, 5, 1)),
        "throw-strike-0": Pose(lean=2, stride=2, front=20, back=-150, arc=(20, 140)),
        "throw-strike-1": Pose(lean=2, stride=2, front=-10, back=-160),
        "throw-recover-0": Pose(lean=1, stride=1, front=-60, weapon=-80),
        # The fan: three knives in a spread, thrown low from the hip.
        "fan-windup-0": Pose(lean=-2, kneel=1, front=-150, back=-30, weapon=-160, flash=(8, 22, 1)),
        "fan-strike-0": Pose(lean=2, stride=2, front=10, back=-140, arc=(-30, 30)),
        "fan-recover-0": Pose(lean=1, front=-70, weapon=-80),
        # The hop back before a throw.
        "hop-0": Pose(bob=3, lean=-2, stride=-2, front=-20, back=-160, weapon=-40),
    }


def ball_attacks():
    return {
        # The swing: the ball whirled round overhead on its chain, then hurled forward (the ball itself flies as
        # its own object, so the hand ends empty), and the chain pulled back in.
        "swing-windup-0": Pose(lean=-1, front=100, back=-120, ball=(12, -1)),
        "swing-windup-1": Pose(lean=-1, front=110, back=-120, ball=(6, 3)),
        "swing-windup-2": Pose(lean=-2, front=120, back=-130, ball=(24, 2), flash=(24, 2, 1)),
        "swing-strike-0": Pose(lean=2, stride=3, front=10, back=-160, arc=(10, 120)),
        "swing-strike-1": Pose(lean=2, stride=3, front=-10, back=-160),
        "swing-recover-0": Pose(lean=-1, stride=1, front=20, back=-90),
        # Catching the ball as it comes back.
        "catch-0": Pose(lean=-2, stride=-1, front=10, back=-100, weapon=-90),
        # The slam: the ball lifted high in both hands, then brought straight down before the feet.
        "slam-windup-0": Pose(bob=1, lean=-1, front=95, back=95, grip="two", weapon=90, flash=(17, 0, 1)),
        "slam-strike-0": Pose(kneel=2, lean=2, front=-60, back=-60, grip="two", weapon=-60, arc=(-70, 90)),
        "slam-recover-0": Pose(kneel=1, lean=1, front=-80, weapon=-90),
    }


def glaive_attacks():
    return {
        # First stance, the sweep: glaive swung back low, then a full sweep across the front.
        "sweep-windup-0": Pose(lean=-2, stride=-2, front=-150, back=-40, grip="two", weapon=-170),
        "sweep-windup-1": Pose(lean=-3, stride=-2, front=-160, back=-30, grip="two", weapon=-175, flash=(3, 25, 1)),
        "sweep-strike-0": Pose(lean=2, stride=3, front=-10, back=-80, grip="two", weapon=0, arc=(-60, 60)),
        "sweep-strike-1": Pose(lean=3, stride=3, front=30, back=-60, grip="two", weapon=40, arc=(-20, 100)),
        "sweep-recover-0": Pose(lean=1, stride=1, front=20, weapon=50),
        # Second stance, the cleave: glaive raised straight overhead in both hands, then brought down.
        "cleave-windup-0": Pose(bob=1, lean=-1, front=100, back=110, grip="two", weapon=100),
        "cleave-windup-1": Pose(bob=2, lean=-2, front=110, back=115, grip="two", weapon=110, flash=(12, 0, 1),
                                shout=True),
        "cleave-strike-0": Pose(kneel=2, lean=3, front=-20, back=-30, grip="two", weapon=-30, arc=(-40, 110)),
        "cleave-recover-0": Pose(kneel=1, lean=1, front=-50, weapon=-40),
        # The change of stance: the glaive planted, a roar.
        "roar-0": Pose(bob=1, lean=-1, front=-60, back=120, weapon=85, shout=True),
        "roar-1": Pose(bob=2, lean=-2, front=-60, back=140, weapon=85, shout=True, flash=(20, 11, 1)),
        # The farewell attack: down on one knee, gathering the last strength, then a blast around it.
        "farewell-windup-0": Pose(kneel=3, lean=-1, front=-90, back=-90, weapon=-90),
        "farewell-windup-1": Pose(kneel=3, lean=-1, front=-95, back=-90, weapon=-95, flash=(16, 18, 2)),
        "farewell-strike-0": Pose(bob=1, lean=0, front=150, back=30, weapon=150, flash=(16, 16, 6), shout=True),
        "farewell-strike-1": Pose(bob=1, lean=0, front=140, back=40, weapon=140, flash=(16, 16, 4)),
        "farewell-recover-0": Pose(kneel=3, lean=-2, front=-100, back=-100, weapon=-100),
    }


ATTACKS = {"sword": sword_attacks, "knife": knife_attacks, "ball": ball_attacks, "glaive": glaive_attacks}

# Clips of every kind: id -> (looped, [(frame, seconds)], note). The reactions are the same for all kinds.
REACTIONS = {
    "idle": (True, [("idle-0", 0.6), ("idle-1", 0.6)], "Standing guard, breathing."),
    "walk": (True, [("walk-0", 0.125), ("walk-1", 0.125), ("walk-2", 0.125), ("walk-3", 0.125)],
             "Four steps a second."),
    "walk-backwards": (True, [("walk-3", 0.15), ("walk-2", 0.15), ("walk-1", 0.15), ("walk-0", 0.15)],
                       "Backing away while facing the player: the walk, slower and in reverse."),
    "knockback": (True, [("knockback-0", 0.12), ("knockback-1", 0.3)], "Thrown back by a blow; also the stun's start."),
    "knockback-armed": (True, [("knockback-armed-0", 0.12), ("knockback-armed-1", 0.3)],
                        "Thrown back after a disarm, the weapon caught again and held in guard."),
    "recover": (False, [("recover-0", 0.15), ("recover-1", 0.15)], "Finding the feet again after a stagger."),
    "stun": (True, [("stun-0", 0.35), ("stun-1", 0.35)], "Dazed: the endurance is spent."),
    "disarm-react": (False, [("disarm-react-0", 0.18), ("disarm-react-1", 0.3)], "The weapon knocked away."),
    "disarm-react-perfect": (False, [("disarm-react-perfect-0", 0.2), ("disarm-react-perfect-1", 0.35)],
                             "A perfect disarm: the weapon knocked away in a burst of light."),
    "disarm-flee": (True, [("disarm-flee-0", 0.1), ("disarm-flee-1", 0.1)], "Running off, empty-handed."),
    "disarm-flee-perfect": (True, [("disarm-flee-perfect-0", 0.12), ("disarm-flee-perfect-1", 0.12)],
                            "Running off in a panic, arms thrown up."),
}

# The attack clips of each kind. Wind-ups are the tell: the attack steps hold them for the preparation time.
KIND_CLIPS = {
    "sword": {
        "slash-windup": (False, [("slash-windup-0", 0.15), ("slash-windup-1", 0.35)], "The slash's tell."),
        "slash-strike": (False, [("slash-strike-0", 0.06), ("slash-strike-1", 0.12)], "The slash."),
        "slash-recover": (False, [("slash-recover-0", 0.3)], "After the slash, guard open."),
        "lunge-windup": (False, [("lunge-windup-0", 0.45)], "The lunge's tell."),
        "lunge-strike": (False, [("lunge-strike-0", 0.2)], "The lunge."),
        "lunge-recover": (False, [("lunge-recover-0", 0.3)], "After the lunge."),
    },
    "knife": {
        "throw-windup": (False, [("throw-windup-0", 0.15), ("throw-windup-1", 0.3)], "The throw's tell."),
        "throw-strike": (False, [("throw-strike-0", 0.06), ("throw-strike-1", 0.14)], "The throw."),
        "throw-recover": (False, [("throw-recover-0", 0.25)], "Drawing the next knife."),
        "fan-windup": (False, [("fan-windup-0", 0.5)], "The fan's tell: crouched, knives at the hip."),
        "fan-strike": (False, [("fan-strike-0", 0.2)], "Three knives in a spread."),
        "fan-recover": (False, [("fan-recover-0", 0.3)], "After the fan."),
        "hop": (False, [("hop-0", 0.25)], "A hop back."),
    },
    "ball": {
        "swing-windup": (True, [("swing-windup-0", 0.1), ("swing-windup-1", 0.1), ("swing-windup-2", 0.1)],
                         "The ball whirled overhead, as long as the preparation lasts."),
        "swing-strike": (False, [("swing-strike-0", 0.08), ("swing-strike-1", 0.2)], "The ball hurled."),
        "swing-recover": (False, [("swing-recover-0", 0.3)], "Hauling the chain back."),
        "catch": (False, [("catch-0", 0.2)], "The ball caught again."),
        "slam-windup": (False, [("slam-windup-0", 0.5)], "The slam's tell: the ball held high."),
        "slam-strike": (False, [("slam-strike-0", 0.25)], "The ball brought down."),
        "slam-recover": (False, [("slam-recover-0", 0.35)], "Lifting the ball from the ground."),
    },
    "glaive": {
        "sweep-windup": (False, [("sweep-windup-0", 0.2), ("sweep-windup-1", 0.4)], "The sweep's tell."),
        "sweep-strike": (False, [("sweep-strike-0", 0.07), ("sweep-strike-1", 0.15)], "The sweep."),
        "sweep-recover": (False, [("sweep-recover-0", 0.35)], "After the sweep."),
        "cleave-windup": (False, [("cleave-windup-0", 0.25), ("cleave-windup-1", 0.45)], "The cleave's tell."),
        "cleave-strike": (False, [("cleave-strike-0", 0.25)], "The cleave."),
        "cleave-recover": (False, [("cleave-recover-0", 0.4)], "Wrenching the glaive free."),
        "roar": (False, [("roar-0", 0.2), ("roar-1", 0.2), ("roar-0", 0.2), ("roar-1", 0.2)],
                 "The change of stance."),
        "farewell-windup": (False, [("farewell-windup-0", 0.4), ("farewell-windup-1", 0.6)],
                            "The farewell attack's tell: kneeling, gathering light."),
        "farewell-strike": (False, [("farewell-strike-0", 0.15), ("farewell-strike-1", 0.25)],
                            "The farewell blast."),
        "farewell-recover": (False, [("farewell-recover-0", 0.5)], "Spent."),
    },
}


def write_json(path, comment, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(f"// {comment}\n")
        file.write(json.dumps(value, indent=4))
        file.write("\n")


def write_kind(kind):
    frames = poses(kind)
    names = list(frames)
    drawn = [kind.draw(frames[name]) for name in names]
    size = len(drawn[0])
    sheet = ["".join(frame[y] for frame in drawn) for y in range(size)]
    colour = kind.colours
    write_lines(os.path.join(ROOT, "sprites", "enemies", f"{kind.name}.png"), sheet, lambda ch: colour[ch])
    write_json(os.path.join(ROOT, "sprites", "enemies", f"{kind.name}.json"),
               f"The {kind.name}'s frames, {size} x {size} pixels, standing on the pivot. Unmirrored frames face "
               "right. Drawn by art/make_enemies.py.",
               {"type": "SpriteSheet", "texture": f"sprites/enemies/{kind.name}.png", "cell": [size, size],
                "pivot": [0.5, round(2 / size, 4)], "names": names})
    clips = dict(REACTIONS)
    clips.update(KIND_CLIPS[kind.weapon])
    entries = []
    for clip_id, (loop, keys, note) in clips.items():
        time, track = 0.0, []
        for frame, seconds in keys:
            track.append([round(time, 3), f"sprites/enemies/{kind.name}#{frame}"])
            time += seconds
        clip = {"type": "AnimationClip", "length": round(time, 3)}
        if loop:
            clip["loop"] = True
        clip["tracks"] = [{"path": "Sprite", "field": "SpriteRenderer.sprite", "step": True, "keys": track}]
        write_json(os.path.join(ROOT, "anims", "enemies", kind.name, f"{clip_id}.json"), note, clip)
        entries.append({"id": clip_id, "clip": f"anims/enemies/{kind.name}/{clip_id}"})
    write_json(os.path.join(ROOT, "anims", "enemies", f"{kind.name}.json"),
               f"The {kind.name}'s clips by the ids that its states and attack steps play.",
               {"type": "AnimationSetup", "entries": entries})


def write_effects():
    """The telegraph mote (white; materials tint it red or leave it white), the disarm shard and the bar pieces."""
    out = os.path.join(ROOT, "sprites", "enemies")
    mote = ["..www..", ".wwwww.", "wwwwwww", "wwwwwww", "wwwwwww", ".wwwww.", "..www.."]
    write_lines(os.path.join(out, "tell-mote.png"), mote, lambda ch: (255, 255, 255, 255 if ch == "w" else 0))
    shard = ["...kk", "..kwk", ".kwwk", "kwwk.", "kkk.."]
    write_lines(os.path.join(out, "disarm-shard.png"), shard, lambda ch: COMMON[ch])
    # The bar: a dark frame with a lit rim, 8 pixels high, stretched in the middle; the fills are plain white and
    # tinted by the bar's images; a stance pip is a small lozenge.
    frame = ["kkkkkkkkkkkk", "kmmmmmmmmmmk", "km........mk", "km........mk", "km........mk", "km........mk",
             "kMMMMMMMMMMk", "kkkkkkkkkkkk"]
    bar = {"k": (22, 18, 30, 255), "m": (96, 88, 112, 255), "M": (56, 50, 70, 255), ".": (30, 26, 40, 200)}
    write_lines(os.path.join(out, "bar-frame.png"), frame, lambda ch: bar[ch])
    write_rgba(os.path.join(out, "bar-fill.png"), 4, 4, lambda x, y: (255, 255, 255, 255))
    pip = ["..k..", ".kwk.", "kwwwk", ".kwk.", "..k.."]
    write_lines(os.path.join(out, "bar-pip.png"), pip,
                lambda ch: {".": (0, 0, 0, 0), "k": (22, 18, 30, 255), "w": (255, 255, 255, 255)}[ch])
    for name, comment in (("tell-mote", "A soft round mote, tinted by the telegraph's colours."),
                          ("disarm-shard", "A shard of a broken weapon, thrown out by a disarm."),
                          ("bar-frame", "The enemy bar's frame; the middle stretches."),
                          ("bar-fill", "A white fill, tinted by the bar's images."),
                          ("bar-pip", "One point of stance health.")):
        sprite = {"type": "Sprite", "texture": f"sprites/enemies/{name}.png"}
        if name == "bar-frame":
            sprite["border"] = [3, 3, 3, 3]
        write_json(os.path.join(out, f"{name}.json"), comment + " Drawn by art/make_enemies.py.", sprite)


def main():
    os.makedirs(os.path.join(ROOT, "sprites", "enemies"), exist_ok=True)
    for kind in KINDS:
        write_kind(kind)
    write_effects()


if __name__ == "__main__":
    main()
