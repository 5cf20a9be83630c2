"""Puts synthesised sounds at their row of loudness.tsv and encodes them as MP3."""

import math
import os
import struct
import subprocess
import wave

from tools.audio.synth import SAMPLE_RATE, fail, out_dir, pcm_bytes, samples_for

LOUDNESS_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "loudness.tsv")
# A loop is encoded with this many samples of its own end before it and of its start after it, and
# the LAME tag tells decoders to skip them with the encoder's delay and padding: the coder then sees
# the music run on across the loop point, instead of a cut from silence that it smears over the
# first milliseconds. Two MP3 frames.
LOOP_OVERLAP = 2304

# Highest decoded sample a sound may reach: the game needs -3 dBFS, and decoders differ by a sample step.
PEAK_CEILING_DB = -3.5


def loudness_table():
    """{file name: (target loudness in LUFS, window in seconds or None for the whole file)}."""
    table = {}
    with open(LOUDNESS_TABLE, encoding="utf-8") as rows:
        for line in rows:
            if not line.strip() or line.startswith("#"):
                continue
            name, target, window = line.split()
            table[name] = (float(target), None if window == "all" else float(window))
    return table


def k_weighted(samples):
    """The samples through the two filters of a loudness meter (BS.1770's K-weighting: a high shelf
    for the head, then a high pass), designed for our sample rate."""
    shelf_k = math.tan(math.pi * 1681.974450955533 / SAMPLE_RATE)
    shelf_q, shelf_gain = 0.7071752369554196, 10.0 ** (3.999843853973347 / 20.0)
    shelf_band = shelf_gain ** 0.4996667741545416
    norm = 1.0 + shelf_k / shelf_q + shelf_k * shelf_k
    shelf = ((shelf_gain + shelf_band * shelf_k / shelf_q + shelf_k * shelf_k) / norm,
             2.0 * (shelf_k * shelf_k - shelf_gain) / norm,
             (shelf_gain - shelf_band * shelf_k / shelf_q + shelf_k * shelf_k) / norm,
             2.0 * (shelf_k * shelf_k - 1.0) / norm, (1.0 - shelf_k / shelf_q + shelf_k * shelf_k) / norm)
    pass_k, pass_q = math.tan(math.pi * 38.13547087602444 / SAMPLE_RATE), 0.5003270373238773
    norm = 1.0 + pass_k / pass_q + pass_k * pass_k
    high_pass = (1.0, -2.0, 1.0, 2.0 * (pass_k * pass_k - 1.0) / norm, (1.0 - pass_k / pass_q + pass_k * pass_k) / norm)
    out = list(samples)
    for b0, b1, b2, a1, a2 in (shelf, high_pass):
        x1 = x2 = y1 = y2 = 0.0
        for i, x in enumerate(out):
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out[i] = y
    return out


def loudness(samples, window):
    """K-weighted loudness in LUFS over the loudest `window` seconds (a shorter sound is taken over
    the whole window), or over the whole sound when window is None."""
    power = [y * y for y in k_weighted(samples)]
    if window is None:
        mean = sum(power) / len(power)
    else:
        width = samples_for(window)
        running = best = sum(power[:width])
        for i in range(width, len(power)):
            running += power[i] - power[i - width]
            best = max(best, running)
        mean = best / width
    return -0.691 + 10.0 * math.log10(mean)


def write_wav(path, pcm):
    """Writes mono 16-bit PCM bytes as a WAV file."""
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(pcm)


def run(cmd, source):
    """Runs a tool and returns its standard output as bytes."""
    result = subprocess.run(cmd, capture_output=True, check=False)
    if result.returncode != 0:
        fail(f"{cmd[0]} failed for {source}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


def crc16(data):
    """The checksum of the LAME tag (CRC-16, polynomial 0x8005, bits reflected)."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def skip_more(mp3_path, extra):
    """Adds `extra` samples to both the encoder delay and the padding that the LAME tag declares."""
    with open(mp3_path, "rb") as source:
        data = bytearray(source.read())
    tag = data.find(b"LAME", 0, 400)
    if tag < 0 or data.find(b"Info", 0, tag) < 0:
        fail(f"{os.path.basename(mp3_path)} has no LAME tag")
    delay_padding = int.from_bytes(data[tag + 21:tag + 24], "big")
    delay, padding = (delay_padding >> 12) + extra, (delay_padding & 0xFFF) + extra
    if max(delay, padding) > 0xFFF:
        fail(f"{os.path.basename(mp3_path)}: delay {delay} or padding {padding} does not fit the LAME tag")
    data[tag + 21:tag + 24] = (delay << 12 | padding).to_bytes(3, "big")
    data[tag + 34:tag + 36] = crc16(data[:tag + 34]).to_bytes(2, "big")
    with open(mp3_path, "wb") as out:
        out.write(data)


def encode(samples, gain, mp3_path, loop):
    """Encodes the samples, scaled by `gain`, as a mono MP3, and returns what it decodes to."""
    name = os.path.basename(mp3_path)
    wav = mp3_path + ".wav"
    if loop:
        samples = samples[-LOOP_OVERLAP:] + samples + samples[:LOOP_OVERLAP]
    write_wav(wav, pcm_bytes(samples, gain))
    run(["lame", "--quiet", "--noreplaygain", "-q", "2", "-b", "128", "-m", "m", wav, mp3_path], name)
    os.unlink(wav)
    if loop:
        skip_more(mp3_path, LOOP_OVERLAP)
    # sox ignores the LAME tag: the delay and padding come out as silence and the overlap as a copy,
    # which leaves the peak and the loudest window as they are and moves a loop's mean by 0.01 dB.
    pcm = run(["sox", "-R", "-D", "-t", "mp3", mp3_path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-"],
              name)
    return [value / 32768.0 for value in struct.unpack(f"<{len(pcm) // 2}h", pcm)]


def encode_mp3(samples, mp3_path, loop=False):
    """Encodes the samples as a mono MP3 at the file's row of the loudness table, as a loop or as a
    sound that starts and ends in silence. MP3 coding makes a sound a little quieter (half a dB at
    our rate), so the level is measured again on the decoded file and corrected once."""
    name = os.path.basename(mp3_path)
    row = loudness_table().get(name)
    if row is None:
        fail(f"{name} has no row in {os.path.basename(LOUDNESS_TABLE)}")
    target, window = row
    gain = 10.0 ** ((target - loudness(samples, window)) / 20.0)
    gain *= 10.0 ** ((target - loudness(encode(samples, gain, mp3_path, loop), window)) / 20.0)
    decoded = encode(samples, gain, mp3_path, loop)
    peak_db = 20.0 * math.log10(max(abs(s) for s in decoded))
    if peak_db > PEAK_CEILING_DB:
        fail(f"{name} peaks at {peak_db:.1f} dBFS at {target} LUFS (at most {PEAK_CEILING_DB}): lower its row")


def encode_all(sounds):
    """Synthesises rows of (file name, build) and encodes each into the output folder."""
    outdir = out_dir()
    for name, build in sounds:
        encode_mp3(build(), os.path.join(outdir, name))
