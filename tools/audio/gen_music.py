"""Synthesises the background music, a gentle 16-bar loop in C major, as MP3 into OUTDIR.

Every note is ramped to zero at its own end and the piece is whole bars long, so its last bar
runs into its first like any other bar line. The file itself starts a moment after the first
downbeat and ends with that moment: the loop point then falls inside ringing notes, where the
sound just before it is as loud as the sound just after, and the encoder is given the music
running on across it.
"""

import os

from tools.audio.encode import encode_mp3
from tools.audio.synth import BELL, PLUCK, SAMPLE_RATE, SOFT, note_freq, out_dir, samples_for, tone

BEATS_PER_MINUTE = 96
BEATS_PER_BAR = 4
# Where the file starts (then moved to the next rising zero crossing, so the first play starts
# without a click): late enough that every voice of the downbeat has finished its attack.
CUT_AFTER_DOWNBEAT = 0.1

# One chord per bar: the harmony of the accompaniment and the bass.
CHORDS = ("C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "C")
CHORD_TONES = {
    "C": ("C4", "E4", "G4", "C3"),
    "Am": ("A3", "C4", "E4", "A2"),
    "F": ("F3", "A3", "C4", "F2"),
    "G": ("G3", "B3", "D4", "G2"),
    "Em": ("E3", "G3", "B3", "E2"),
}

# The tune, bar by bar, as note:beats ("R" rests).
MELODY = (
    "E5:1 G5:1 C6:1.5 G5:0.5",
    "A5:1 G5:1 E5:2",
    "F5:1 A5:1 G5:1 F5:1",
    "E5:1 D5:1 G5:2",
    "E5:1 G5:1 C6:1.5 D6:0.5",
    "E6:1 D6:1 C6:2",
    "A5:1 C6:1 G5:1 E5:1",
    "D5:2 R:1 G4:1",
    "A5:1.5 G5:0.5 F5:1 A5:1",
    "G5:1.5 F5:0.5 E5:1 D5:1",
    "E5:1 G5:1 B5:1 G5:1",
    "A5:3 R:1",
    "F5:1 A5:1 C6:1 A5:1",
    "B5:1 D6:1 B5:1 G5:1",
    "C6:1 G5:1 E5:1 G5:1",
    "C5:3 G4:1",
)

# Each voice's timbre and loudness in the mix.
VOICES = {
    "melody": dict(partials=BELL, attack=0.006, decay=0.55, release=0.03, gain=0.55),
    "arpeggio": dict(partials=PLUCK, attack=0.004, decay=0.22, release=0.02, gain=0.18),
    "bass": dict(partials=SOFT, attack=0.03, decay=0.9, release=0.05, gain=0.32),
}

SECONDS_PER_BEAT = 60.0 / BEATS_PER_MINUTE


def beat_to_sample(beat):
    return int(round(beat * SECONDS_PER_BEAT * SAMPLE_RATE))


def melody_notes():
    notes, beat = [], 0.0
    for bar in MELODY:
        bar_beats = 0.0
        for token in bar.split():
            name, beats = token.split(":")
            notes.append((None if name == "R" else name, beat, float(beats)))
            beat += float(beats)
            bar_beats += float(beats)
        if bar_beats != BEATS_PER_BAR:
            raise ValueError(f"melody bar '{bar}' has {bar_beats} beats")
    return notes


def arpeggio_notes():
    """Eighth notes up and down the bar's chord: root, third, fifth, third."""
    notes = []
    for bar, chord in enumerate(CHORDS):
        low, mid, high, _ = CHORD_TONES[chord]
        for step in range(8):
            notes.append(((low, mid, high, mid)[step % 4], bar * BEATS_PER_BAR + step * 0.5, 0.5))
    return notes


def bass_notes():
    """The chord's root on beats one and three."""
    notes = []
    for bar, chord in enumerate(CHORDS):
        root, start = CHORD_TONES[chord][3], bar * BEATS_PER_BAR
        notes += [(root, start, 2.0), (root, start + 2, 2.0)]
    return notes


def render_voice(notes, voice, cache):
    """Joins the voice's notes end to end; identical notes are synthesised once."""
    settings = VOICES[voice]
    out = []
    for name, start, beats in notes:
        length = beat_to_sample(start + beats) - beat_to_sample(start)
        key = (voice, name, length)
        if key not in cache:
            if name is None:
                cache[key] = [0.0] * length
            else:
                samples = tone(note_freq(name), length, settings["partials"], settings["attack"], settings["decay"],
                               settings["release"])
                cache[key] = [settings["gain"] * s for s in samples]
        out.extend(cache[key])
    return out


def cut_point(mix):
    """The first rising zero crossing from CUT_AFTER_DOWNBEAT on."""
    for i in range(samples_for(CUT_AFTER_DOWNBEAT), len(mix)):
        if mix[i - 1] < 0.0 <= mix[i]:
            return i
    raise ValueError("the music never crosses zero")


def main():
    outdir = out_dir()
    total = beat_to_sample(len(CHORDS) * BEATS_PER_BAR)
    cache, voices = {}, []
    for voice, notes in (("melody", melody_notes()), ("arpeggio", arpeggio_notes()), ("bass", bass_notes())):
        voices.append(render_voice(notes, voice, cache))
        if len(voices[-1]) != total:
            raise ValueError(f"voice {voice} is {len(voices[-1])} samples long, expected {total}")
    mix = [sum(values) for values in zip(*voices)]
    cut = cut_point(mix)
    encode_mp3(mix[cut:] + mix[:cut], os.path.join(outdir, "fairies_background_music_2.mp3"), loop=True)


if __name__ == "__main__":
    main()
