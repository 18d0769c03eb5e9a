#!/usr/bin/env python3
"""Synthesises the game's short sounds into content/sounds/ as 16-bit mono WAVE files; the music and the ambience
beds are composed by make_music.py.

Every sound is made here from plain waves and seeded noise, so the script is the source and the files are its output:
run it again after changing a recipe. The same recipe always gives the same bytes.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parents[2] / "content" / "sounds"

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note):
    """'A4' -> 440 Hz; '#' raises by a semitone."""
    name, sharp, octave = note[0], note.count("#"), int(note[-1])
    return 440.0 * 2 ** ((NOTES[name] + sharp + 12 * (octave - 4)) / 12)


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def triangle(phase):
    p = phase % 1.0
    return 4 * p - 1 if p < 0.5 else 3 - 4 * p


def envelope(t, length, attack=0.005, release=0.05):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(freq, length, wave_fn=square, volume=0.3, slide=0.0, **env):
    samples = []
    phase = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        phase += (freq + slide * t) / RATE
        samples.append(wave_fn(phase) * volume * envelope(t, length, **env))
    return samples


def noise(length, volume=0.3, seed=1, smooth=0.0, **env):
    rng = random.Random(seed)
    samples, last = [], 0.0
    for i in range(int(length * RATE)):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        samples.append(last * volume * envelope(i / RATE, length, **env))
    return samples


def mix(*tracks):
    out = [0.0] * max(len(t) for t in tracks)
    for track in tracks:
        for i, value in enumerate(track):
            out[i] += value
    return out


def sequence(notes, beat, wave_fn, volume):
    """Notes as 'E4:1' (a note and its length in beats); '-' is a rest."""
    samples = []
    for item in notes.split():
        name, beats = item.split(":")
        length = float(beats) * beat
        if name == "-":
            samples += [0.0] * int(length * RATE)
        else:
            samples += tone(frequency(name), length, wave_fn, volume, release=min(0.08, length / 3))
    return samples


def save(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        file.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in clipped))


RECIPES = {
    "music-stinger": lambda: mix(sequence("C5:0.5 E5:0.5 G5:0.5 C6:1.5", 60 / 160, lambda p: square(p, 0.5), 0.16),
                                 sequence("C3:3", 60 / 160, triangle, 0.3)),
    "ui-move": lambda: tone(880, 0.05, square, 0.2),
    "ui-confirm": lambda: tone(660, 0.06, square, 0.2) + tone(990, 0.09, square, 0.2),
    "ui-cancel": lambda: tone(440, 0.06, square, 0.2) + tone(330, 0.09, square, 0.2),
    "dialogue-letter": lambda: tone(520, 0.03, lambda p: square(p, 0.25), 0.15, release=0.01),
    "dialogue-open": lambda: tone(300, 0.12, triangle, 0.35, slide=1500),
    "dialogue-close": lambda: tone(480, 0.12, triangle, 0.35, slide=-1500),
    "footstep-grass": lambda: noise(0.08, 0.25, seed=2, smooth=0.6, release=0.06),
    "footstep-stone": lambda: noise(0.05, 0.35, seed=3, smooth=0.2, release=0.04),
    "footstep-wood": lambda: mix(noise(0.06, 0.2, seed=4, smooth=0.5), tone(140, 0.06, triangle, 0.3)),
    "footstep-high-grass": lambda: noise(0.12, 0.22, seed=11, smooth=0.75, attack=0.01, release=0.08),
    "footstep-puddle": lambda: mix(noise(0.09, 0.2, seed=12, smooth=0.8, release=0.07), tone(700, 0.05, triangle, 0.1, slide=-2000)),
    "footstep-bridge": lambda: mix(noise(0.05, 0.2, seed=13, smooth=0.4), tone(95, 0.09, triangle, 0.35)),
    "footstep-water": lambda: noise(0.14, 0.25, seed=5, smooth=0.85, release=0.1),
    "dash": lambda: noise(0.22, 0.35, seed=6, smooth=0.8, attack=0.05, release=0.15),
    # A held strike gathering: a low hum that swells and rises for the second a charge takes (so a quick strike
    # barely sounds it), and a bright ring that loops over it once full.
    "charge-hum": lambda: mix(tone(110, 1.0, triangle, 0.18, slide=60, attack=0.6, release=0.02),
                              tone(165, 1.0, lambda p: square(p, 0.2), 0.05, slide=90, attack=0.6, release=0.02)),
    "charge-full": lambda: mix(tone(880, 1.0, triangle, 0.12, attack=0.002, release=0.002),
                               tone(1320, 1.0, triangle, 0.06, attack=0.002, release=0.002)),
    "attack-swing": lambda: noise(0.12, 0.3, seed=7, smooth=0.5, attack=0.02, release=0.08),
    "hit": lambda: mix(noise(0.1, 0.4, seed=8, smooth=0.3), tone(120, 0.1, square, 0.25, slide=-600)),
    "counter": lambda: mix(tone(1320, 0.25, triangle, 0.35), tone(1980, 0.25, triangle, 0.2)),
    "pickup": lambda: tone(1046, 0.05, square, 0.2) + tone(1568, 0.1, square, 0.2),
    "break-pot": lambda: mix(noise(0.16, 0.4, seed=14, smooth=0.1, release=0.12), tone(900, 0.08, triangle, 0.2, slide=-3000)),
    "break-wood": lambda: mix(noise(0.2, 0.35, seed=15, smooth=0.45, release=0.15), tone(110, 0.12, square, 0.2, slide=-200)),
    "break-rock": lambda: mix(noise(0.3, 0.45, seed=16, smooth=0.6, release=0.25), tone(70, 0.25, triangle, 0.4, slide=-60)),
    "bump": lambda: mix(noise(0.05, 0.2, seed=17, smooth=0.7, release=0.04), tone(90, 0.06, triangle, 0.3)),
    "cloth-flap": lambda: noise(0.18, 0.25, seed=18, smooth=0.85, attack=0.03, release=0.12),
    "splash": lambda: mix(noise(0.45, 0.35, seed=19, smooth=0.8, attack=0.01, release=0.35), tone(500, 0.15, triangle, 0.15, slide=-1500)),
    # Enemies: a blade's swish, a heavy weapon's deeper one, a blow landing on them, a daze, a fall.
    "enemy-swing": lambda: mix(noise(0.16, 0.3, seed=20, smooth=0.65, attack=0.03, release=0.1),
                               tone(260, 0.12, triangle, 0.12, slide=-900)),
    "enemy-heavy-swing": lambda: mix(noise(0.3, 0.35, seed=21, smooth=0.85, attack=0.06, release=0.2),
                                     tone(150, 0.25, triangle, 0.25, slide=-250)),
    "enemy-hurt": lambda: mix(noise(0.08, 0.35, seed=22, smooth=0.4, release=0.06),
                              tone(220, 0.1, square, 0.15, slide=-900)),
    "enemy-stunned": lambda: tone(880, 0.09, triangle, 0.25, slide=-1200) + tone(660, 0.09, triangle, 0.25, slide=-900)
    + tone(880, 0.12, triangle, 0.2, slide=-1200),
    "enemy-defeated": lambda: mix(sequence("E4:1 C4:1 A3:2", 0.07, lambda p: square(p, 0.25), 0.2),
                                  noise(0.35, 0.25, seed=23, smooth=0.7, release=0.3)),
    "projectile-throw": lambda: mix(noise(0.14, 0.25, seed=24, smooth=0.5, attack=0.02, release=0.1),
                                    tone(1200, 0.1, triangle, 0.08, slide=-4000)),
    "trap-spikes": lambda: mix(noise(0.12, 0.35, seed=25, smooth=0.1, release=0.1),
                               tone(1800, 0.08, square, 0.1, slide=-6000)),
    # The player: the last fall, a drink from the gourd.
    "player-death": lambda: mix(sequence("A4:1 F4:1 D4:1 A3:3", 0.12, triangle, 0.35),
                                noise(0.4, 0.2, seed=26, smooth=0.8, release=0.3)),
    "drink": lambda: tone(300, 0.07, triangle, 0.3, slide=1200) + [0.0] * 1200 + tone(340, 0.07, triangle, 0.3, slide=1200)
    + [0.0] * 1200 + tone(380, 0.09, triangle, 0.3, slide=1400),
    # A fight called, a finisher's charged sweep, the warning of a last point of health.
    "fight-start": lambda: mix(tone(70, 0.45, triangle, 0.5, slide=-40, attack=0.002, release=0.4),
                               noise(0.5, 0.2, seed=40, smooth=0.2, attack=0.002, release=0.45)),
    "finisher": lambda: mix(noise(0.3, 0.35, seed=41, smooth=0.6, attack=0.04, release=0.2),
                            tone(300, 0.28, lambda p: square(p, 0.25), 0.1, slide=1800, release=0.15)),
    "health-critical": lambda: tone(220, 0.09, square, 0.18) + [0.0] * 1800 + tone(220, 0.09, square, 0.18),
    # The world: a lantern taking the flame, a gate swinging, a station's bell, creatures startled away.
    "checkpoint": lambda: sequence("C5:1 G5:1 C6:1 E6:3", 0.08, triangle, 0.3),
    "gate-open": lambda: mix(tone(180, 0.5, lambda p: square(p, 0.15), 0.12, slide=-120, attack=0.05, release=0.2),
                             noise(0.55, 0.2, seed=27, smooth=0.9, attack=0.05, release=0.3)),
    "gate-close": lambda: mix(noise(0.15, 0.4, seed=28, smooth=0.6, release=0.12), tone(80, 0.18, triangle, 0.45, slide=-80)),
    "bell": lambda: mix(tone(660, 1.4, triangle, 0.3, release=1.3), tone(1650, 0.8, triangle, 0.1, release=0.75)),
    "wing-flap": lambda: noise(0.05, 0.25, seed=30, smooth=0.55, attack=0.005, release=0.04),
    "leaves-rustle": lambda: noise(0.25, 0.16, seed=38, smooth=0.7, attack=0.06, release=0.15),
    "leaves-cut": lambda: mix(noise(0.14, 0.3, seed=39, smooth=0.35, release=0.1), tone(2400, 0.05, triangle, 0.06, slide=-8000)),
    "hare-hop": lambda: noise(0.05, 0.25, seed=36, smooth=0.75, release=0.04) + [0.0] * 1500
    + noise(0.05, 0.2, seed=37, smooth=0.75, release=0.04),
    # Quests: a new task, a step done, a task finished.
    "quest-start": lambda: sequence("G4:1 C5:1 E5:2", 0.09, lambda p: square(p, 0.25), 0.18),
    "quest-step": lambda: sequence("E5:1 G5:2", 0.08, lambda p: square(p, 0.25), 0.18),
    "quest-complete": lambda: mix(sequence("C5:1 E5:1 G5:1 C6:1 G5:1 C6:3", 0.09, lambda p: square(p, 0.25), 0.16),
                                  sequence("C3:4 G3:4", 0.09 * 1, triangle, 0.3)),
    "coins": lambda: tone(1760, 0.04, square, 0.15) + tone(2349, 0.06, square, 0.15) + tone(1760, 0.03, square, 0.1)
    + tone(2637, 0.1, square, 0.15),
    "ambience-rain": lambda: noise(4.0, 0.14, seed=10, smooth=0.7, attack=0.01, release=0.01),
}


if __name__ == "__main__":
    for name, recipe in RECIPES.items():
        save(name, recipe())
        print(f"content/sounds/{name}.wav")
