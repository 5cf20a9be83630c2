"""Synthesises the little chef's three answers at the assembly station and encodes them as MP3 into OUTDIR,
each at its row of loudness.tsv: a hummed "mmm", a happy hum and a slide-whistle "ooh"."""

from tools.audio.encode import encode_all
from tools.audio.synth import HUM, SOFT, mix_into, note_freq, samples_for, sweep, tone


def chef_mmm():
    """The chef's "mmm" of delight: a hummed vowel, its nose-like formant made of strong low partials,
    rising a third and falling back, with a slow vibrato."""
    out = []
    for at, name, length in ((0.0, "E4", 0.16), (0.14, "G4", 0.34)):
        mix_into(out, tone(note_freq(name), samples_for(length), HUM, attack=0.03, decay=0.5, release=0.08,
                           vibrato=0.01), at, 0.5)
    return out


def chef_hum():
    """The chef's happy hum: three quick hummed notes up a major chord."""
    out = []
    for at, name in ((0.0, "C5"), (0.11, "E5"), (0.22, "G5")):
        mix_into(out, tone(note_freq(name), samples_for(0.16), HUM, attack=0.015, decay=0.3, release=0.05,
                           vibrato=0.006), at, 0.45)
    return out


def chef_ooh():
    """The chef's funny "ooh": a slide whistle up, and a little way down again."""
    out = sweep(420.0, 980.0, 0.26, SOFT, attack=0.02, decay=0.6)
    mix_into(out, sweep(980.0, 760.0, 0.16, SOFT, attack=0.01, decay=0.2), 0.25, 0.8)
    return out


SOUNDS = (
    ("chef_mmm.mp3", chef_mmm),
    ("chef_hum.mp3", chef_hum),
    ("chef_ooh.mp3", chef_ooh),
)


if __name__ == "__main__":
    encode_all(SOUNDS)
