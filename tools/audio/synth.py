"""Small additive synthesiser for the game's sounds: tones, sweeps and noise as float samples."""

import math
import random
import struct

from tools.art.svgkit import fail, out_dir  # noqa: F401  (re-exported for the generators)

SAMPLE_RATE = 44100
NOTE_INDEX = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10,
              "B": 11}

# Timbres as (frequency ratio, amplitude) partials; the bell's 4.2 partial is what makes it ring.
BELL = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.06))
PLUCK = ((1.0, 1.0), (2.0, 0.45), (3.0, 0.2), (4.0, 0.08))
SOFT = ((1.0, 1.0), (2.0, 0.22), (3.0, 0.05))
BRASS = ((1.0, 1.0), (2.0, 0.7), (3.0, 0.5), (4.0, 0.32), (5.0, 0.2), (6.0, 0.12))
# A hummed "mmm": closed lips keep the low partials and muffle the rest.
HUM = ((1.0, 1.0), (2.0, 0.6), (3.0, 0.25), (4.0, 0.08))

def note_freq(name):
    """Frequency of a note written like "A4" or "C#5" (equal temperament, A4 = 440 Hz)."""
    pitch, octave = name[:-1], int(name[-1])
    semitones = NOTE_INDEX[pitch] + 12 * (octave + 1) - 69
    return 440.0 * 2.0 ** (semitones / 12.0)


def samples_for(seconds):
    return int(round(seconds * SAMPLE_RATE))


def tone(freq, length, partials=SOFT, attack=0.005, decay=0.5, release=0.02, vibrato=0.0):
    """One note of `length` samples: partials under an attack ramp and an exponential decay,
    ramped to exactly zero at its end so notes can be joined without a click."""
    attack_n = max(1, samples_for(attack))
    release_n = max(1, min(samples_for(release), length // 2))
    out = [0.0] * length
    for ratio, amp in partials:
        w = 2.0 * math.pi * freq * ratio / SAMPLE_RATE
        if w >= math.pi:
            continue
        sin = math.sin
        if vibrato:
            vw = 2.0 * math.pi * 5.5 / SAMPLE_RATE
            depth = vibrato * ratio * freq / SAMPLE_RATE * 2.0 * math.pi / vw
            for i in range(length):
                out[i] += amp * sin(w * i + depth * (1.0 - math.cos(vw * i)))
        else:
            for i in range(length):
                out[i] += amp * sin(w * i)
    k = -1.0 / (decay * SAMPLE_RATE)
    for i in range(length):
        env = math.exp(k * i)
        if i < attack_n:
            env *= i / attack_n
        left = length - 1 - i
        if left < release_n:
            env *= left / release_n
        out[i] *= env
    return out


def sweep(f0, f1, seconds, partials=SOFT, attack=0.003, decay=0.05):
    """A tone whose pitch glides from f0 to f1 (exponentially), for pops and blips."""
    length = samples_for(seconds)
    out = [0.0] * length
    ratio_per_sample = (f1 / f0) ** (1.0 / length)
    phase, freq = 0.0, f0
    attack_n = max(1, samples_for(attack))
    k = -1.0 / (decay * SAMPLE_RATE)
    for i in range(length):
        wave_value = sum(a * math.sin(phase * r) for r, a in partials)
        env = math.exp(k * i) * min(1.0, i / attack_n) * min(1.0, (length - 1 - i) / attack_n)
        out[i] = wave_value * env
        phase += 2.0 * math.pi * freq / SAMPLE_RATE
        freq *= ratio_per_sample
    return out


def noise(seconds, seed, decay=0.01, smooth=0.5):
    """A burst of lightly low-passed noise with a fast exponential decay (fixed seed)."""
    rng = random.Random(seed)
    length = samples_for(seconds)
    out, last = [0.0] * length, 0.0
    k = -1.0 / (decay * SAMPLE_RATE)
    for i in range(length):
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out[i] = last * math.exp(k * i) * min(1.0, (length - 1 - i) / 32.0)
    return out


def mix_into(target, sound, at_seconds, gain=1.0):
    """Adds `sound` into `target` starting at the given time, growing the target if needed."""
    start = samples_for(at_seconds)
    if len(target) < start + len(sound):
        target.extend([0.0] * (start + len(sound) - len(target)))
    for i, value in enumerate(sound):
        target[start + i] += gain * value


def pcm_bytes(samples, gain=1.0):
    """16-bit little-endian PCM, clipped."""
    scaled = (max(-32767, min(32767, int(round(s * gain * 32767.0)))) for s in samples)
    return struct.pack(f"<{len(samples)}h", *scaled)
