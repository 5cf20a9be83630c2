"""The children's answers at the finale, cheerful and without words: a hummed "mmm", giggles, a
gasp and an "ooh", a slide whistle, and the rare "wow". The voices are harmonics of a child's
pitch shaped by the formants of the sound they make (additive synthesis, so a formant is just a
peak in each harmonic's loudness)."""

import math

from tools.audio.encode import encode_all
from tools.audio.synth import BELL, SAMPLE_RATE, mix_into, noise, note_freq, samples_for, tone

# Formants of a child's voice as (centre Hz, width Hz, weight): a closed-mouth hum, "ee" and "oo".
HUM = ((280.0, 120.0, 1.0), (2200.0, 300.0, 0.05))
EE = ((420.0, 160.0, 1.0), (2900.0, 350.0, 0.35), (3800.0, 400.0, 0.12))
OO = ((380.0, 150.0, 1.0), (950.0, 220.0, 0.4), (2600.0, 350.0, 0.05))
HARMONICS = 24


def formant_weight(freq, formants):
    return sum(weight / (1.0 + ((freq - centre) / width) ** 2) for centre, width, weight in formants)


def voice(pitch, loudness, seconds, formants):
    """A voiced sound: `pitch(t)` in Hz and `loudness(t)` from 0 to 1 over `seconds`, every harmonic
    weighted by the formants at its own frequency, so the vowel stays as the pitch moves."""
    length = samples_for(seconds)
    out = [0.0] * length
    phase = 0.0
    for i in range(length):
        t = i / SAMPLE_RATE
        f0 = pitch(t)
        phase += 2.0 * math.pi * f0 / SAMPLE_RATE
        value = 0.0
        for h in range(1, HARMONICS + 1):
            if f0 * h >= SAMPLE_RATE / 2:
                break
            value += formant_weight(f0 * h, formants) / h ** 0.5 * math.sin(h * phase)
        out[i] = value * loudness(t)
    return out


def swell(seconds, attack=0.04, release=0.08):
    """A loudness that rises, holds and falls to exactly zero at the end."""
    return lambda t: max(0.0, min(1.0, t / attack, (seconds - t) / release))


def glide(points):
    """A pitch through (time, Hz) points, eased between them."""
    def pitch(t):
        for (t0, f0), (t1, f1) in zip(points, points[1:]):
            if t <= t1:
                x = (t - t0) / (t1 - t0)
                return f0 + (f1 - f0) * (3 * x * x - 2 * x * x * x)
        return points[-1][1]
    return pitch


def breath(seconds, seed):
    """A soft breathy noise that swells and fades: the "h" of a giggle, the in-breath of a gasp."""
    out = noise(seconds, seed=seed, decay=10.0, smooth=0.75)
    env = swell(seconds, attack=seconds * 0.5, release=seconds * 0.5)
    return [value * env(i / SAMPLE_RATE) for i, value in enumerate(out)]


def mmm():
    """A happy "mm-mmm!": two hums, the second higher and longer, as after a good bite."""
    out = []
    mix_into(out, voice(glide([(0, 300), (0.18, 340)]), swell(0.22), 0.22, HUM), 0.0)
    mix_into(out, voice(glide([(0, 330), (0.2, 420), (0.55, 360)]), swell(0.6, release=0.2), 0.6, HUM), 0.26)
    return out


def giggle():
    """Five little "hee"s, each a breath and a short vowel, falling in pitch."""
    out = []
    for index in range(5):
        at = 0.11 * index
        top = 620 - 30 * index
        mix_into(out, breath(0.03, seed=41 + index), at, 0.25)
        mix_into(out, voice(glide([(0, top), (0.07, top - 60)]), swell(0.08, 0.01, 0.03), 0.08, EE), at + 0.02)
    return out


def gasp_ooh():
    """A quick in-breath, then a rising and falling "ooh" of wonder."""
    out = []
    mix_into(out, breath(0.12, seed=53), 0.0, 0.6)
    mix_into(out, voice(glide([(0, 340), (0.25, 520), (0.6, 420)]), swell(0.6, release=0.2), 0.6, OO), 0.14)
    return out


def whistle(points, seconds):
    """A slide whistle: one pure tone with a little wobble, its pitch slid through `points`."""
    pitch = glide(points)
    env = swell(seconds, 0.03, 0.08)
    length = samples_for(seconds)
    out, phase = [0.0] * length, 0.0
    for i in range(length):
        t = i / SAMPLE_RATE
        phase += 2.0 * math.pi * pitch(t) * (1.0 + 0.01 * math.sin(2.0 * math.pi * 6.0 * t)) / SAMPLE_RATE
        out[i] = (math.sin(phase) + 0.08 * math.sin(2 * phase)) * env(t)
    return out


def slide_whistle():
    """Down and up again: "hmm?... oh!", for a plain pizza that turns out fine."""
    return whistle([(0, 900), (0.3, 520), (0.7, 1250)], 0.75)


def wow():
    """The rare surprise: a whistle sliding all the way up, an "ooh" and a sprinkle of bells."""
    out = whistle([(0, 500), (0.45, 1700)], 0.5)
    mix_into(out, voice(glide([(0, 420), (0.2, 600), (0.5, 480)]), swell(0.5, release=0.2), 0.5, OO), 0.45, 0.8)
    for index, name in enumerate(("C7", "E7", "G7", "C8")):
        mix_into(out, tone(note_freq(name), samples_for(0.25), BELL, attack=0.002, decay=0.08), 0.5 + 0.1 * index,
                 0.2)
    return out


SOUNDS = (
    ("Kid_Mmm.mp3", mmm),
    ("Kid_Giggle.mp3", giggle),
    ("Kid_Gasp_Ooh.mp3", gasp_ooh),
    ("Kid_Slide_Whistle.mp3", slide_whistle),
    ("Kid_Wow.mp3", wow),
)


if __name__ == "__main__":
    encode_all(SOUNDS)
