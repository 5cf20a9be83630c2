#!/usr/bin/python3
"""Synthesises the background music, a gentle 16-bar loop in C major, as MP3 into OUTDIR.

Every note is ramped to zero at its own end and the piece is whole bars long, so the file
starts and ends on silence and loops without a click.
"""

import os

from synth import BELL, PLUCK, SAMPLE_RATE, SOFT, encode_mp3, note_freq, out_dir, pcm_bytes, tone, write_wav

BEATS_PER_MINUTE = 96
BEATS_PER_BAR = 4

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
    "C5:4",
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


def is_last(bar):
    return bar == len(CHORDS) - 1


def arpeggio_notes():
    """Eighth notes up and down the bar's chord: root, third, fifth, third; the last bar
    plays one turn and rests, so the loop ends on a fading chord."""
    notes = []
    for bar, chord in enumerate(CHORDS):
        low, mid, high, _ = CHORD_TONES[chord]
        steps = 4 if is_last(bar) else 8
        for step in range(steps):
            notes.append(((low, mid, high, mid)[step % 4], bar * BEATS_PER_BAR + step * 0.5, 0.5))
        if is_last(bar):
            notes.append((None, bar * BEATS_PER_BAR + 2, 2.0))
    return notes


def bass_notes():
    """The chord's root on beats one and three; one long fading root in the last bar."""
    notes = []
    for bar, chord in enumerate(CHORDS):
        root, start = CHORD_TONES[chord][3], bar * BEATS_PER_BAR
        if is_last(bar):
            notes.append((root, start, 4.0))
        else:
            notes += [(root, start, 2.0), (root, start + 2, 2.0)]
    return notes


def render_voice(notes, voice, cache):
    """Joins the voice's notes end to end; identical notes are synthesised once."""
    settings = VOICES[voice]
    parts = []
    for name, start, beats in notes:
        length = beat_to_sample(start + beats) - beat_to_sample(start)
        key = (voice, name, length)
        if key not in cache:
            if name is None:
                cache[key] = bytes(2 * length)
            else:
                samples = tone(note_freq(name), length, settings["partials"], settings["attack"], settings["decay"],
                               settings["release"])
                cache[key] = pcm_bytes(samples, settings["gain"])
        parts.append(cache[key])
    return b"".join(parts)


def main():
    outdir = out_dir()
    total = beat_to_sample(len(CHORDS) * BEATS_PER_BAR)
    cache, wavs = {}, []
    for voice, notes in (("melody", melody_notes()), ("arpeggio", arpeggio_notes()), ("bass", bass_notes())):
        pcm = render_voice(notes, voice, cache)
        if len(pcm) != 2 * total:
            raise ValueError(f"voice {voice} is {len(pcm) // 2} samples long, expected {total}")
        path = os.path.join(outdir, f"music_{voice}.src.wav")
        write_wav(path, pcm)
        wavs.append(path)
    encode_mp3(wavs, os.path.join(outdir, "fairies_background_music_2.mp3"), level_db=-3.0)


if __name__ == "__main__":
    main()
