#!/usr/bin/python3
"""Copies the game's assets into the web download, made smaller for the network: fonts keep only
the glyphs the game can show, PNGs are recompressed losslessly, long sounds (the music) are
re-encoded at a lower bitrate. Usage: stage_assets.py ASSETS_DIR OUT_DIR STAMP_FILE"""
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys

from fontTools import subset

# Labels show digits and short English words.
SHOWN_CHARACTERS = "U+0020-007E"
# Effects are short and keep their bitrate; anything longer than this is music.
LONG_SOUND_BYTES = 200_000
MUSIC_KBPS = 64


def subset_font(source, target):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = False
    options.drop_tables += ["FFTM"]
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(SHOWN_CHARACTERS))
    subsetter.subset(font)
    subset.save_font(font, str(target), options)


def stage(source, target):
    suffix = source.suffix.lower()
    if suffix == ".ttf":
        subset_font(source, target)
    elif suffix == ".png":
        shutil.copyfile(source, target)
        subprocess.run(["optipng", "-quiet", "-o2", str(target)], check=True)
    elif suffix == ".mp3" and source.stat().st_size > LONG_SOUND_BYTES:
        subprocess.run(["lame", "--quiet", "--mp3input", "-b", str(MUSIC_KBPS), str(source), str(target)], check=True)
    else:
        shutil.copyfile(source, target)


def main():
    assets, out, stamp = (pathlib.Path(a) for a in sys.argv[1:4])
    out.mkdir(parents=True, exist_ok=True)
    sources = sorted(p for p in assets.iterdir() if p.is_file())
    names = {p.name for p in sources}
    for stale in out.iterdir():
        if stale.name not in names:
            stale.unlink()
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for job in [pool.submit(stage, p, out / p.name) for p in sources]:
            job.result()
    stamp.write_text("staged %d files\n" % len(sources))


if __name__ == "__main__":
    main()
