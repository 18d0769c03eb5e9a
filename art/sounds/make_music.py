#!/usr/bin/env python3
"""Composes the game's music into content/sounds/music-NAME.ogg.

Each piece is a score of a few lines: tempo, key, chords and arrangement. The melody is written by a seeded walk over
the chords (chord tones on strong beats, steps between, phrases that answer each other), and plain synthesised voices
play it: a soft lead, a bass, pads, broken chords and light drums. Every piece is rendered into a buffer exactly one
loop long, and whatever rings past its end (note tails, echoes) wraps round to its start, so the loop has no seam.

The same score always gives the same samples; the Ogg files are encoded with a fixed stream serial. Encoding needs
`oggenc` (Debian's vorbis-tools). `--check` renders every piece and checks its levels without writing anything.
"""

import math
import multiprocessing
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass, field
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parents[2] / "content" / "sounds"

# Levels of a finished piece: its loudest sample and its average loudness, as fractions of full scale.
TARGET_PEAK = 0.7
MIN_RMS, MAX_RMS = 0.08, 0.3
MIN_SECONDS, MAX_SECONDS = 30.0, 60.0
OGG_QUALITY = "1"
OGG_SERIAL = "1307"

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}
ROOTS = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


# ---- Voices: each writes one note into the loop buffer, wrapping past its end. ----

def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def add_note(buffer, start, length, midi, voice, volume):
    """Renders `voice` at `midi` from sample `start` for `length` samples (plus its release) into `buffer`."""
    size = len(buffer)
    freq = hz(midi)
    rendered = voice(freq, length)
    for offset, value in enumerate(rendered):
        buffer[(start + offset) % size] += value * volume


def adsr(i, length, attack, decay, sustain, release):
    """Gain at sample i of a note held for `length` samples, the release running after it."""
    if i < attack:
        return i / attack
    if i < attack + decay:
        return 1.0 - (1.0 - sustain) * (i - attack) / decay
    if i < length:
        return sustain
    return sustain * max(0.0, 1.0 - (i - length) / release)


def samples(seconds):
    return max(1, int(seconds * RATE))


def pulse_lead(duty=0.25, vibrato=5.0, depth=0.004, brightness=0.35):
    """A pulse wave with delayed vibrato, softened by a one-pole low-pass."""
    attack, decay, release = samples(0.01), samples(0.12), samples(0.12)

    def voice(freq, length):
        out, phase, low = [], 0.0, 0.0
        onset = samples(0.18)
        for i in range(length + release):
            wobble = depth * math.sin(2 * math.pi * vibrato * i / RATE) if i > onset else 0.0
            phase += freq * (1 + wobble) / RATE
            raw = 1.0 if phase % 1.0 < duty else -1.0
            low += (raw - low) * brightness
            out.append(low * adsr(i, length, attack, decay, 0.7, release))
        return out

    return voice


def flute_lead(vibrato=4.5, depth=0.006):
    """A triangle with a breath of its octave: rounder than the pulse."""
    attack, decay, release = samples(0.04), samples(0.1), samples(0.15)

    def voice(freq, length):
        out, phase = [], 0.0
        onset = samples(0.25)
        for i in range(length + release):
            wobble = depth * math.sin(2 * math.pi * vibrato * i / RATE) if i > onset else 0.0
            phase += freq * (1 + wobble) / RATE
            p = phase % 1.0
            tri = 4 * p - 1 if p < 0.5 else 3 - 4 * p
            out.append((tri + 0.2 * math.sin(4 * math.pi * phase)) * adsr(i, length, attack, decay, 0.8, release))
        return out

    return voice


def bell(decay_seconds=0.9):
    """Two sines at a bell's inharmonic ratio, fading from the strike."""
    def voice(freq, length):
        total = length + samples(decay_seconds)
        out = []
        for i in range(total):
            t = i / RATE
            gain = math.exp(-t / (decay_seconds * 0.35)) * min(1.0, i / 40)
            out.append(gain * (math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(2 * math.pi * freq * 2.76 * t)))
        return out

    return voice


def pluck(decay_seconds=0.35, duty=0.5):
    """A square that dies away quickly, low-passed: a plucked string of sorts."""
    def voice(freq, length):
        total = min(length, samples(decay_seconds * 2)) + samples(0.05)
        out, phase, low = [], 0.0, 0.0
        for i in range(total):
            phase += freq / RATE
            raw = 1.0 if phase % 1.0 < duty else -1.0
            low += (raw - low) * 0.25
            fade = math.exp(-i / RATE / decay_seconds) * min(1.0, i / 30)
            if i > total - samples(0.05):
                fade *= (total - i) / samples(0.05)
            out.append(low * fade)
        return out

    return voice


def triangle_bass():
    attack, release = samples(0.008), samples(0.06)

    def voice(freq, length):
        out, phase = [], 0.0
        for i in range(length + release):
            phase += freq / RATE
            p = phase % 1.0
            tri = 4 * p - 1 if p < 0.5 else 3 - 4 * p
            out.append(tri * adsr(i, length, attack, samples(0.08), 0.75, release))
        return out

    return voice


def pad():
    """Two detuned saws, low-passed, swelling in and out."""
    attack, release = samples(0.5), samples(0.6)

    def voice(freq, length):
        out, a, b, low = [], 0.0, 0.0, 0.0
        for i in range(length + release):
            a += freq * 1.003 / RATE
            b += freq * 0.997 / RATE
            raw = (a % 1.0) + (b % 1.0) - 1.0
            low += (raw - low) * 0.06
            out.append(low * adsr(i, length, min(attack, length // 2 + 1), 1, 1.0, release))
        return out

    return voice


def kick(freq, length):
    out, phase = [], 0.0
    for i in range(samples(0.22)):
        t = i / RATE
        phase += (45 + 90 * math.exp(-t * 30)) / RATE
        out.append(math.sin(2 * math.pi * phase) * math.exp(-t * 14))
    return out


def noise_hit(seconds, smooth, tone_hz=0.0, seed=1):
    def voice(freq, length):
        rng = random.Random(seed)
        out, low = [], 0.0
        for i in range(samples(seconds)):
            t = i / RATE
            low = low * smooth + rng.uniform(-1, 1) * (1 - smooth)
            body = math.sin(2 * math.pi * tone_hz * t) * 0.6 if tone_hz else 0.0
            out.append((low + body) * math.exp(-t / (seconds * 0.3)))
        return out

    return voice


SNARE = noise_hit(0.18, 0.2, tone_hz=190, seed=3)
HAT = noise_hit(0.05, 0.0, seed=4)
SHAKER = noise_hit(0.08, 0.5, seed=5)
LEADS = {"pulse": pulse_lead(), "thin": pulse_lead(duty=0.125, brightness=0.25), "flute": flute_lead(),
         "bell": bell(), "pluck": pluck(0.4)}


# ---- Scores ----

@dataclass
class Piece:
    name: str
    bpm: float
    key: str
    mode: str
    # One chord a bar, as scale degrees counted from 1; the sections repeat in `form` order.
    sections: dict
    form: str
    lead: str = "pulse"
    meter: int = 4
    seed: int = 1
    octave: int = 4          # the lead's octave: its line keeps to scale degrees 2 to 12 above the key's note there
    drums: str = ""          # "", "soft", "march", "drive", "waltz"
    bass: str = "root"       # "root", "fifths", "pulse", "walk"
    arp: str = ""            # "", "up", "updown", "pluck"
    pads: bool = True
    echo: float = 0.25       # echo gain; each repeat a beat and a half later
    mix: dict = field(default_factory=dict)


def scale_midi(piece, degree, octave):
    """Scale degree (0-based, may run past the octave) -> MIDI note."""
    steps = MODES[piece.mode]
    octaves, index = divmod(degree, len(steps))
    return 12 * (octave + 1 + octaves) + ROOTS[piece.key] + steps[index]


def chord_root(chord):
    """A chord's 0-based root degree: '1' is the tonic triad, '5' the dominant."""
    return int(chord) - 1


RHYTHMS = {
    4: [[1, 1, 1, 1], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [2, 1, 1], [0.5, 0.5, 1, 1, 1], [1, 1, 2], [1.5, 0.5, 2],
        [0.5, 0.5, 0.5, 0.5, 2]],
    3: [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [1, 0.5, 0.5, 1], [3]],
}
CADENCE = {4: [[2, 2], [1, 3], [4]], 3: [[3], [2, 1]]}


def write_phrase(piece, chords, rng, start_degree):
    """A phrase over `chords`: (beat, beats, degree) notes, the last held on a chord tone. The line steps between
    chord tones and leans back towards the middle of its range, so it neither climbs away nor sticks on one note."""
    notes, beat, degree = [], 0.0, start_degree
    low, high, middle = 2, 12, 7
    for bar, chord in enumerate(chords):
        root = chord_root(chord)
        tones = [root + step for step in (0, 2, 4)]
        last_bar = bar == len(chords) - 1
        rhythm = rng.choice(CADENCE[piece.meter] if last_bar else RHYTHMS[piece.meter])
        for index, length in enumerate(rhythm):
            strong = index == 0 or (beat % 2 == 0 and piece.meter == 4)
            lean = (middle - degree) / 4
            if strong or (last_bar and index == len(rhythm) - 1):
                # One of the two chord tones nearest to where the line is heading.
                heading = degree + lean + rng.choice([-1, 0, 1])
                options = [t + 7 * o for t in tones for o in (-1, 0, 1, 2) if low <= t + 7 * o <= high]
                options.sort(key=lambda d: abs(d - heading))
                degree = rng.choice(options[:2]) if notes and options[0] == notes[-1][2] else options[0]
            else:
                step = rng.choice([-2, -1, -1, 1, 1, 2])
                if step * lean < 0 and rng.random() < min(0.9, abs(lean)):
                    step = -step
                degree = max(low, min(high, degree + step))
            if not (strong or last_bar) and rng.random() < 0.08:
                beat += length
                continue
            notes.append((beat, length, degree))
            beat += length
    return notes


def compose(piece):
    """The lead's notes over the whole form, as (beat, beats, midi), and the chord of every bar."""
    rng = random.Random(piece.seed)
    phrases, melody, chords, beat = {}, [], [], 0.0
    degree = 4
    for letter in piece.form:
        section = piece.sections[letter.upper()]
        if letter not in phrases:
            if letter.islower() and letter.upper() in phrases:
                # A varied repeat: the same opening, a new answer.
                base = phrases[letter.upper()]
                half = len(section) // 2 * piece.meter
                answer = write_phrase(piece, section[len(section) // 2:], rng, base[-1][2])
                phrases[letter] = [n for n in base if n[0] < half] + [(b + half, l, d) for b, l, d in answer]
            else:
                phrases[letter] = write_phrase(piece, section, rng, degree)
        for note_beat, length, note_degree in phrases[letter]:
            melody.append((beat + note_beat, length, scale_midi(piece, note_degree, piece.octave)))
        degree = phrases[letter][-1][2]
        chords += section
        beat += len(section) * piece.meter
    return melody, chords


def render(piece):
    """The piece as float samples, exactly one loop long and normalised to the target peak."""
    beat_seconds = 60.0 / piece.bpm
    melody, chords = compose(piece)
    total_beats = len(chords) * piece.meter
    size = int(round(total_beats * beat_seconds * RATE))
    at = lambda beats: int(round(beats * beat_seconds * RATE))
    level = {"lead": 0.22, "bass": 0.3, "pad": 0.07, "arp": 0.08, "drums": 0.25, **piece.mix}

    lead_buffer = [0.0] * size
    for beat, length, midi in melody:
        add_note(lead_buffer, at(beat), at(length * 0.92), midi, LEADS[piece.lead], level["lead"])
    buffer = echoed(lead_buffer, at(1.5), piece.echo)

    bass, pads, arps = triangle_bass(), pad(), pluck(0.25)
    for bar, chord in enumerate(chords):
        bar_beat = bar * piece.meter
        root = chord_root(chord)
        add_bass(piece, buffer, bar_beat, root, at, bass, level["bass"], chords[(bar + 1) % len(chords)])
        if piece.pads:
            for step in (0, 2, 4):
                add_note(buffer, at(bar_beat), at(piece.meter), scale_midi(piece, root + step, 3), pads, level["pad"])
        add_arp(piece, buffer, bar_beat, root, at, arps, level["arp"])
        add_drums(piece, buffer, bar_beat, at, level["drums"])
    peak = max(abs(s) for s in buffer)
    return [s * TARGET_PEAK / peak for s in buffer]


def echoed(dry, delay, gain, taps=3):
    """Each sample plus its fading repeats, `delay` samples apart, wrapping round the loop."""
    if gain <= 0:
        return dry
    size = len(dry)
    out = list(dry)
    for tap in range(1, taps + 1):
        g = gain ** tap
        shift = delay * tap
        for i in range(size):
            out[(i + shift) % size] += dry[i] * g
    return out


def add_bass(piece, buffer, bar_beat, root, at, voice, volume, next_chord):
    low = lambda degree: scale_midi(piece, degree, 2)
    if piece.bass == "root":
        pattern = [(0, piece.meter, root)]
    elif piece.bass == "fifths":
        pattern = [(b, 1, root + (4 if b % 2 else 0)) for b in range(piece.meter)]
        if piece.meter == 3:
            pattern = [(0, 1, root), (1, 1, root + 4), (2, 1, root + 4)]
    elif piece.bass == "pulse":
        pattern = [(b / 2, 0.5, root + (7 if b % 4 == 3 else 0)) for b in range(piece.meter * 2)]
    else:  # "walk": chord tones then a step towards the next bar's root
        target = chord_root(next_chord)
        approach = target + (1 if target < root else -1)
        pattern = [(0, 1, root), (1, 1, root + 2), (2, 1, root + 4), (3, 1, approach)][:piece.meter]
    for beat, length, degree in pattern:
        add_note(buffer, at(bar_beat + beat), at(length * 0.9), low(degree), voice, volume)


def add_arp(piece, buffer, bar_beat, root, at, voice, volume):
    if not piece.arp:
        return
    shape = {"up": [0, 2, 4, 7], "updown": [0, 2, 4, 7, 4, 2], "pluck": [0, 4, 2, 4]}[piece.arp]
    steps = piece.meter * 2
    for i in range(steps):
        degree = root + shape[i % len(shape)]
        add_note(buffer, at(bar_beat + i / 2), at(0.45), scale_midi(piece, degree, 4), voice, volume)


DRUMS = {
    # per beat in a bar: which hits, at what offsets (in beats) and strengths
    "soft": lambda beat, meter: [(SHAKER, 0, 0.4), (SHAKER, 0.5, 0.25)] + ([(kick, 0, 0.7)] if beat == 0 else []),
    "march": lambda beat, meter: [(HAT, 0, 0.4), (HAT, 0.5, 0.25)]
    + ([(kick, 0, 0.9)] if beat % 2 == 0 else [(SNARE, 0, 0.6)]),
    "drive": lambda beat, meter: [(HAT, 0, 0.45), (HAT, 0.5, 0.3)] + ([(kick, 0, 1.0)] if beat % 2 == 0 else [])
    + ([(SNARE, 0, 0.7)] if beat % 2 == 1 else []) + ([(kick, 0.5, 0.6)] if beat == 2 else []),
    "waltz": lambda beat, meter: [(kick, 0, 0.8)] if beat == 0 else [(SHAKER, 0, 0.5)],
}


def add_drums(piece, buffer, bar_beat, at, volume):
    if not piece.drums:
        return
    for beat in range(piece.meter):
        for voice, offset, strength in DRUMS[piece.drums](beat, piece.meter):
            add_note(buffer, at(bar_beat + beat + offset), 1, 60, voice, volume * strength)


# Every piece of the game. Chords are scale degrees; sections are four or eight bars.
PIECES = [
    Piece("title", 100, "A", "minor", {"A": "1 6 3 7", "B": "4 1 5 5", "C": "6 7 1 1"}, "AaBaCa",
          lead="pulse", seed=11, arp="updown", echo=0.3),
    Piece("meadow", 100, "F", "major", {"A": "1 5 6 4", "B": "2 5 1 1", "C": "4 1 2 5"}, "AaBCAb",
          lead="flute", seed=21, drums="soft", bass="fifths", arp="up"),
    Piece("training", 124, "D", "major", {"A": "1 4 5 1", "B": "6 4 2 5", "C": "1 4 1 5"}, "AaBaCa",
          lead="pulse", seed=31, drums="march", bass="pulse", pads=False, echo=0.15),
    Piece("grove", 78, "E", "dorian", {"A": "1 4 1 7", "B": "3 4 5 1"}, "AaBa",
          lead="bell", seed=41, bass="root", arp="updown", echo=0.4, mix={"lead": 0.26}),
    Piece("village", 112, "G", "major", {"A": "1 4 5 1", "B": "6 2 5 1", "C": "4 5 3 6"}, "AaBaCaBa",
          lead="flute", meter=3, seed=51, drums="waltz", bass="fifths", arp="pluck"),
    Piece("field", 90, "C", "lydian", {"A": "1 2 1 5", "B": "6 2 4 5"}, "AaBa",
          lead="thin", seed=61, drums="soft", bass="walk", echo=0.35),
    Piece("ford", 84, "D", "mixolydian", {"A": "1 7 4 1", "B": "5 4 7 1"}, "AaBa",
          lead="pluck", seed=71, bass="fifths", arp="up", echo=0.35, mix={"lead": 0.3}),
    Piece("yard", 132, "B", "minor", {"A": "1 6 7 1", "B": "4 5 1 1", "C": "6 4 5 5"}, "AaBaCaBa",
          lead="pulse", seed=81, drums="drive", bass="pulse", pads=False, echo=0.15),
    Piece("gauntlet", 138, "C", "harmonic", {"A": "1 6 4 5", "B": "1 7 6 5", "C": "4 4 5 5"}, "AaBaCaBa",
          lead="thin", seed=91, drums="drive", bass="pulse", arp="up", echo=0.2),
    Piece("battle", 144, "A", "minor", {"A": "1 6 7 1", "B": "4 6 5 5", "C": "6 7 5 1"}, "AaBaCaBa",
          lead="pulse", seed=101, drums="drive", bass="pulse", arp="up", pads=False, echo=0.15),
    Piece("boss", 120, "F#", "harmonic", {"A": "1 1 6 5", "B": "4 6 5 5", "C": "1 7 6 5"}, "AaBaCa",
          lead="thin", seed=111, drums="march", bass="pulse", arp="updown", echo=0.25),
    Piece("ending", 80, "F", "major", {"A": "1 6 4 5", "B": "4 5 3 6", "C": "2 5 1 1"}, "AaBC",
          lead="flute", seed=121, bass="root", arp="updown", echo=0.35),
]


# ---- Ambience beds: long loops of weather and wildlife, one per kind of place. ----

AMBIENCE_SECONDS = 16.0
AMBIENCE_PEAK = 0.5
MIN_AMBIENCE_RMS, MAX_AMBIENCE_RMS = 0.03, 0.2


def wind(size, rng, smooth, swell_seconds, depth, volume):
    """Low-passed noise whose loudness swells and falls in whole cycles of the loop."""
    join = samples(0.1)
    out, low = [0.0] * (size + join), 0.0
    cycles = max(1, round(size / RATE / swell_seconds))
    phase = rng.random() * 2 * math.pi
    for i in range(size + join):
        low = low * smooth + rng.uniform(-1, 1) * (1 - smooth)
        swell = 1 - depth * 0.5 * (1 + math.sin(2 * math.pi * cycles * i / size + phase))
        out[i] = low * swell * volume
    return fold_seam(out, join)


def fold_seam(track, join):
    """Cross-fades the `join` samples rendered past the loop's end into its start: the end then runs on into the
    start as it would have run on into those samples, and the seam cannot click."""
    size = len(track) - join
    for i in range(join):
        mix = i / join
        track[i] = track[i] * mix + track[size + i] * (1 - mix)
    return track[:size]


def scatter(size, rng, count, make_call, volume):
    """`count` calls spread over the loop at seeded times; a call running past the end wraps round."""
    out = [0.0] * size
    for _ in range(count):
        start = rng.randrange(size)
        for offset, value in enumerate(make_call(rng)):
            out[(start + offset) % size] += value * volume
    return out


def chirp(rng):
    """A small bird: two or three quick rising whistles."""
    out, base = [], rng.uniform(2600, 3800)
    for _ in range(rng.choice([2, 3])):
        length = samples(rng.uniform(0.05, 0.09))
        phase = 0.0
        for i in range(length):
            t = i / length
            phase += base * (1 + 0.35 * t) / RATE
            out.append(math.sin(2 * math.pi * phase) * math.sin(math.pi * t))
        out += [0.0] * samples(0.04)
    return out


def cricket(rng):
    """A cricket's trill: a high tone pulsed fast for a moment."""
    freq, length = rng.uniform(4200, 4800), samples(rng.uniform(0.3, 0.6))
    return [math.sin(2 * math.pi * freq * i / RATE) * (1 if (i // samples(0.018)) % 2 == 0 else 0)
            * math.sin(math.pi * i / length) for i in range(length)]


def hoot(rng):
    """An owl, far off: a low whistle, a pause, then two shorter."""
    out, freq = [], rng.uniform(380, 440)
    for length in (0.35, 0.15, 0.3):
        n = samples(length)
        out += [math.sin(2 * math.pi * freq * i / RATE) * math.sin(math.pi * i / n) ** 2 for i in range(n)]
        out += [0.0] * samples(0.12)
    return out


def bubble(rng):
    """A drop into running water: a short sine that rises as it fades."""
    n, freq = samples(rng.uniform(0.02, 0.05)), rng.uniform(700, 1600)
    phase, out = 0.0, []
    for i in range(n):
        phase += freq * (1 + 1.5 * i / n) / RATE
        out.append(math.sin(2 * math.pi * phase) * (1 - i / n))
    return out


def chime(rng):
    """A wind chime by a door, one struck tube."""
    midi = rng.choice([72, 74, 76, 79, 81, 84])
    return bell(1.6)(hz(midi), samples(0.05))


def creak(rng):
    """A branch creaking: a slow, rough low tone that bends."""
    n, freq = samples(rng.uniform(0.3, 0.5)), rng.uniform(180, 260)
    phase, out = 0.0, []
    for i in range(n):
        phase += freq * (1 - 0.2 * i / n) / RATE
        out.append((1.0 if phase % 1.0 < 0.2 else -0.2) * math.sin(math.pi * i / n) ** 2)
    return out


def bed(seed, layers):
    rng = random.Random(seed)
    size = int(AMBIENCE_SECONDS * RATE)
    track = [0.0] * size
    for make_layer in layers:
        for i, value in enumerate(make_layer(size, rng)):
            track[i] += value
    peak = max(abs(s) for s in track)
    return [s * AMBIENCE_PEAK / peak for s in track]


AMBIENCES = {
    # Dusk on open grass: a light breeze, crickets and a late bird or two.
    "meadow": lambda: bed(1, [lambda n, r: wind(n, r, 0.985, 8, 0.6, 1.0),
                              lambda n, r: scatter(n, r, 14, cricket, 0.05),
                              lambda n, r: scatter(n, r, 4, chirp, 0.06)]),
    # Running water over stones, close by.
    "river": lambda: bed(2, [lambda n, r: wind(n, r, 0.8, 2, 0.3, 0.6),
                             lambda n, r: wind(n, r, 0.97, 4, 0.5, 1.2),
                             lambda n, r: scatter(n, r, 60, bubble, 0.08)]),
    # Between houses: a soft wind, a chime at a door, the river somewhere behind.
    "village": lambda: bed(3, [lambda n, r: wind(n, r, 0.985, 8, 0.5, 1.0),
                               lambda n, r: wind(n, r, 0.85, 4, 0.3, 0.15),
                               lambda n, r: scatter(n, r, 5, chime, 0.07),
                               lambda n, r: scatter(n, r, 3, chirp, 0.04)]),
    # Under old trees: leaves in a slow wind, a creaking bough, an owl.
    "grove": lambda: bed(4, [lambda n, r: wind(n, r, 0.95, 5, 0.7, 0.8),
                             lambda n, r: scatter(n, r, 2, hoot, 0.12),
                             lambda n, r: scatter(n, r, 3, creak, 0.05)]),
    # Open ground: stronger gusts and a skylark high up.
    "wind": lambda: bed(5, [lambda n, r: wind(n, r, 0.99, 4, 0.8, 1.4),
                            lambda n, r: wind(n, r, 0.9, 8, 0.5, 0.3),
                            lambda n, r: scatter(n, r, 3, chirp, 0.04)]),
}


def check_ambience(name, track):
    peak, rms, seconds = measure(track)
    if peak >= 1.0 or not MIN_AMBIENCE_RMS <= rms <= MAX_AMBIENCE_RMS:
        raise ValueError(f"ambience-{name}: peak {peak:.3f}, RMS {rms:.3f}")
    return peak, rms, seconds


def measure(track):
    peak = max(abs(s) for s in track)
    rms = math.sqrt(sum(s * s for s in track) / len(track))
    return peak, rms, len(track) / RATE


def check(piece, track):
    """Raises unless the piece is loud enough, never clips and loops within the allowed length."""
    peak, rms, seconds = measure(track)
    problems = []
    if peak >= 1.0:
        problems.append(f"clips (peak {peak:.3f})")
    if not MIN_RMS <= rms <= MAX_RMS:
        problems.append(f"RMS {rms:.3f} is outside {MIN_RMS}-{MAX_RMS}")
    if not MIN_SECONDS <= seconds <= MAX_SECONDS:
        problems.append(f"{seconds:.1f} s is outside {MIN_SECONDS:.0f}-{MAX_SECONDS:.0f} s")
    if problems:
        raise ValueError(f"music-{piece.name}: " + ", ".join(problems))
    return peak, rms, seconds


def parse_pieces():
    """The scores' chord strings as lists."""
    for piece in PIECES:
        piece.sections = {k: v.split() if isinstance(v, str) else v for k, v in piece.sections.items()}


def write_ogg(name, track):
    encoder = shutil.which("oggenc")
    if not encoder:
        sys.exit("oggenc is missing: apt-get install vorbis-tools")
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / f"{name}.wav"
        with wave.open(str(source), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in track))
        subprocess.run([encoder, "-Q", "-q", OGG_QUALITY, "-s", OGG_SERIAL, "-o", str(OUT / f"{name}.ogg"),
                        str(source)], check=True)


def make(kind, name, write):
    """Renders, checks and (when `write`) encodes one piece or ambience; returns its report line."""
    if kind == "music":
        piece = next(p for p in PIECES if p.name == name)
        track = render(piece)
        peak, rms, seconds = check(piece, track)
    else:
        track = AMBIENCES[name]()
        peak, rms, seconds = check_ambience(name, track)
    if write:
        write_ogg(f"{kind}-{name}", track)
    return f"content/sounds/{kind}-{name}.ogg  {seconds:4.1f} s  peak {peak:.2f}  RMS {rms:.3f}"


def main(arguments):
    parse_pieces()
    only = [a for a in arguments if not a.startswith("--")]
    jobs = [("music", p.name) for p in PIECES] + [("ambience", name) for name in AMBIENCES]
    jobs = [(kind, name, "--check" not in arguments) for kind, name in jobs if not only or name in only]
    with multiprocessing.Pool() as pool:
        for line in pool.starmap(make, jobs):
            print(line)


if __name__ == "__main__":
    main(sys.argv[1:])
