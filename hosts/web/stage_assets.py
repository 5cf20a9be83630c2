#!/usr/bin/python3
"""Copies the game's assets into the web download, made smaller for the network: fonts keep only
the glyphs the game can show, PNGs get a palette of 256 colours (flat art loses nothing visible)
and are recompressed, long sounds (the music) are
re-encoded at a lower bitrate. The files are sorted into the downloads the page makes:
  shared/       the font and the splash's own sounds, with the game's code
  first-1x/     the splash's own pictures, so the splash starts at once
  front-1x/     the pictures, sounds and particle files of the front of the game (the menu, the pizza
                wall, the dough and sauce stations, the ad loading scene), fetched behind the splash;
                Play waits for them
  rest-1x/      every other picture and sound and particle file, fetched after the front
The splash's own files are those SPLASH_LIST names, the front's those FRONT_LIST names (one a line).
first-2x/, front-2x/ and rest-2x/ are the same with the dense-screen pictures (under @2x/), so a device
downloads only the set it draws.
Usage: stage_assets.py ASSETS_DIR SPLASH_LIST FRONT_LIST OUT_DIR STAMP_FILE"""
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
        subprocess.run(["pngquant", "--force", "--strip", "--skip-if-larger", "--output", str(target), "256",
                        str(target)], check=False)
        subprocess.run(["optipng", "-quiet", "-o2", str(target)], check=True)
    elif suffix == ".mp3" and source.stat().st_size > LONG_SOUND_BYTES:
        subprocess.run(["lame", "--quiet", "--mp3input", "-b", str(MUSIC_KBPS), str(source), str(target)], check=True)
    else:
        shutil.copyfile(source, target)


# The dense-screen pictures, under the same names.
DENSE_FOLDER = "@2x"


def plan(assets, splash_files, front_files, out):
    """(source, target) for every file of the download."""
    def package(name, density):
        if name in splash_files:
            return "first-" + density
        return ("front-" if name in front_files else "rest-") + density

    jobs = []
    for source in sorted(p for p in assets.iterdir() if p.is_file()):
        suffix = source.suffix.lower()
        if suffix == ".png":
            jobs.append((source, out / package(source.name, "1x") / source.name))
        elif suffix == ".ttf" or source.name in splash_files:
            jobs.append((source, out / "shared" / source.name))
        else:
            # The other sounds (the music too: it waits for the first touch anyway, and starts when it
            # arrives) and the particle files come behind the splash, for either density.
            jobs += [(source, out / package(source.name, density) / source.name) for density in ("1x", "2x")]
    dense = assets / DENSE_FOLDER
    if dense.is_dir():
        for source in sorted(p for p in dense.iterdir() if p.is_file()):
            jobs.append((source, out / package(source.name, "2x") / DENSE_FOLDER / source.name))
    return jobs


def read_list(listing, assets):
    names = {line for line in listing.read_text().splitlines() if line and not line.startswith("#")}
    unknown = sorted(name for name in names if not (assets / name).is_file())
    if unknown:
        sys.exit("%s names files that are not assets: %s" % (listing, ", ".join(unknown)))
    return names


def main():
    assets, splash_list, front_list, out, stamp = (pathlib.Path(a) for a in sys.argv[1:6])
    jobs = plan(assets, read_list(splash_list, assets), read_list(front_list, assets), out)
    wanted = {target for _, target in jobs}
    if out.exists():
        for stale in [p for p in out.rglob("*") if p.is_file() and p not in wanted]:
            stale.unlink()
    for _, target in jobs:
        target.parent.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for job in [pool.submit(stage, source, target) for source, target in jobs]:
            job.result()
    stamp.write_text("staged %d files\n" % len(jobs))


if __name__ == "__main__":
    main()
