"""Synthesises the game's sound effects and encodes them as MP3 into OUTDIR, each at its row of
loudness.tsv."""

from tools.audio.encode import encode_all
from tools.audio.synth import BELL, BRASS, PLUCK, SOFT, mix_into, noise, note_freq, samples_for, sweep, tone


def button_click():
    """A short wooden tick: a high damped tone over a tiny noise transient."""
    click = noise(0.05, seed=11, decay=0.006, smooth=0.3)
    mix_into(click, tone(1900.0, samples_for(0.05), PLUCK, attack=0.001, decay=0.012, release=0.005), 0.0, 0.8)
    return click


def save_sfx():
    """A bright rising chime of three bell notes ending on a held major chord."""
    out = []
    for i, name in enumerate(("C6", "E6", "G6")):
        mix_into(out, tone(note_freq(name), samples_for(0.6 - 0.08 * i), BELL, decay=0.25), 0.08 * i, 0.6)
    mix_into(out, tone(note_freq("C7"), samples_for(0.45), BELL, decay=0.2), 0.24, 0.35)
    return out


def change_sound():
    """A soft rounded pop: a quick upward glide."""
    return sweep(260.0, 820.0, 0.14, SOFT, attack=0.004, decay=0.05)


def touch_chime():
    """One tiny high chime."""
    return tone(note_freq("A6"), samples_for(0.32), BELL, attack=0.002, decay=0.12)


def kids_arrive():
    """A little brass fanfare (G4 C5 E5, then a held C major chord) with a sparkle on top."""
    out = []
    for at, name, length in (
        (0.00, "G4", 0.22),
        (0.22, "C5", 0.22),
        (0.44, "E5", 0.22),
        (0.66, "G5", 0.40),
    ):
        mix_into(out, tone(note_freq(name), samples_for(length), BRASS, attack=0.02, decay=0.6, release=0.04,
                           vibrato=0.004), at, 0.45)
    for name in ("C5", "E5", "G5", "C6"):
        mix_into(out, tone(note_freq(name), samples_for(1.5), BRASS, attack=0.03, decay=0.9, release=0.4,
                           vibrato=0.006), 1.06, 0.3)
    for i, name in enumerate(("C7", "E7", "G7", "C7", "E7", "G7")):
        mix_into(out, tone(note_freq(name), samples_for(0.3), BELL, attack=0.002, decay=0.1), 1.06 + 0.2 * i, 0.12)
    return out


def camera_shutter():
    """A camera's shutter: a crisp click as it opens, a softer one as it closes, a tiny whirr between."""
    out = noise(0.05, seed=23, decay=0.008, smooth=0.2)
    mix_into(out, tone(2400.0, samples_for(0.03), PLUCK, attack=0.001, decay=0.008, release=0.004), 0.0, 0.5)
    mix_into(out, sweep(520.0, 380.0, 0.07, SOFT, attack=0.004, decay=0.03), 0.03, 0.25)
    mix_into(out, noise(0.05, seed=29, decay=0.01, smooth=0.35), 0.1, 0.7)
    mix_into(out, tone(1500.0, samples_for(0.04), PLUCK, attack=0.001, decay=0.01, release=0.004), 0.1, 0.4)
    return out


SOUNDS = (
    ("Button_Click.mp3", button_click),
    ("save_sfx.mp3", save_sfx),
    ("Change_Sound.mp3", change_sound),
    ("touch_4.mp3", touch_chime),
    ("kids_arrive.mp3", kids_arrive),
    ("Camera_Shutter.mp3", camera_shutter),
)


if __name__ == "__main__":
    encode_all(SOUNDS)
