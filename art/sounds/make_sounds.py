#!/usr/bin/env python3
"""Synthesises the game's sounds into content/sounds/ as 16-bit mono WAVE files.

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


def music_title():
    beat = 60 / 96
    melody = ("E5:1 G5:1 A5:2 G5:1 E5:1 D5:2 C5:1 D5:1 E5:1 G5:1 E5:2 - :2 "
              "E5:1 G5:1 A5:2 C6:1 B5:1 A5:2 G5:1 E5:1 D5:1 C5:1 D5:4")
    bass = " ".join(f"{n}:2" for n in "A2 A2 F2 F2 C3 C3 G2 G2 A2 A2 F2 F2 C3 C3 G2 G2".split())
    return mix(sequence(melody.replace("- :2", "-:2"), beat, lambda p: square(p, 0.25), 0.16),
               sequence(bass, beat, triangle, 0.3))


def music_battle():
    beat = 60 / 140
    melody = " ".join(["A4:0.5 A4:0.5 C5:0.5 A4:0.5 E5:1 D5:1"] * 2 + ["F4:0.5 F4:0.5 A4:0.5 F4:0.5 C5:1 B4:1"] * 2)
    bass = " ".join(["A2:0.5 A3:0.5"] * 8 + ["F2:0.5 F3:0.5"] * 8)
    return mix(sequence(melody, beat, lambda p: square(p, 0.5), 0.13), sequence(bass, beat, triangle, 0.3))


RECIPES = {
    "music-title": music_title,
    "music-battle": music_battle,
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
    "ambience-forest": lambda: noise(4.0, 0.12, seed=9, smooth=0.97, attack=0.01, release=0.01),
    "ambience-rain": lambda: noise(4.0, 0.14, seed=10, smooth=0.7, attack=0.01, release=0.01),
}


if __name__ == "__main__":
    for name, recipe in RECIPES.items():
        save(name, recipe())
        print(f"content/sounds/{name}.wav")
