"""Regenerate every asset from its generator and copy it into assets/ (each image with its twin at
twice the size in assets/@2x, which the kit's render() writes beside it). Run from the repository's
root as a module: python3 -m tools.build_assets [--check]. Each generator runs the same way, as the
module tools.FOLDER.gen_NAME, with the folder it writes into.

With --check nothing is written: the generated files are compared byte for byte with
assets/ and every file that differs or is missing is named.
Without --check the files are copied in and docs/contact-sheet.png is redrawn.
"""

import argparse
import concurrent.futures
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SHEET = os.path.join(ROOT, "docs", "contact-sheet.png")
PYTHON = "/usr/bin/python3"

TILE = 180
LABEL_HEIGHT = 34
COLUMNS = 10
CHECKER = 12
SHEET_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def generators():
    return sorted(glob.glob(os.path.join(ROOT, "tools", "*", "gen_*.py")))


def module_of(script):
    """tools/art/gen_pizza.py -> tools.art.gen_pizza"""
    return os.path.splitext(os.path.relpath(script, ROOT))[0].replace(os.sep, ".")


def run_generator(script, outdir):
    """Run one generator into its own folder; returns (script, error text or None)."""
    result = subprocess.run([PYTHON, "-m", module_of(script), outdir], cwd=ROOT, capture_output=True, text=True,
                            check=False)
    if result.returncode != 0:
        detail = (result.stderr or result.stdout).strip().splitlines()
        return script, detail[-1] if detail else f"exit status {result.returncode}"
    return script, None


def files_under(folder):
    """Paths of every file below folder, relative to it (the @2x twins sit in a subfolder)."""
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def generate_all(workdir):
    """Run every generator in parallel; returns {asset name: generated path}."""
    scripts = generators()
    outdirs = {s: os.path.join(workdir, os.path.relpath(s, ROOT).replace(os.sep, "__")) for s in scripts}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for script, error in pool.map(lambda s: run_generator(s, outdirs[s]), scripts):
            if error:
                failures.append(f"{os.path.relpath(script, ROOT)}: {error}")
    produced = {}
    for script in scripts:
        outdir = outdirs[script]
        if not os.path.isdir(outdir):
            continue
        for name in files_under(outdir):
            if name in produced:
                failures.append(f"{name} is written by both {produced[name][0]} and "
                                f"{os.path.relpath(script, ROOT)}")
                continue
            produced[name] = (os.path.relpath(script, ROOT), os.path.join(outdir, name))
    if failures:
        for line in failures:
            print(f"error: {line}", file=sys.stderr)
        sys.exit(1)
    return {name: path for name, (_, path) in produced.items()}


def check(produced):
    stale = []
    for name, path in sorted(produced.items()):
        target = os.path.join(ASSETS, name)
        if not os.path.exists(target):
            stale.append(f"missing: assets/{name}")
        elif not filecmp.cmp(path, target, shallow=False):
            stale.append(f"differs: assets/{name}")
    for line in stale:
        print(line, file=sys.stderr)
    if stale:
        print(f"{len(stale)} asset(s) out of date: run python3 -m tools.build_assets", file=sys.stderr)
        return 1
    print(f"{len(produced)} assets up to date")
    return 0


def install(produced):
    os.makedirs(ASSETS, exist_ok=True)
    for name, path in sorted(produced.items()):
        os.makedirs(os.path.dirname(os.path.join(ASSETS, name)), exist_ok=True)
        shutil.copyfile(path, os.path.join(ASSETS, name))
    print(f"{len(produced)} assets written to assets/")


def checkerboard(size):
    from PIL import Image, ImageDraw

    board = Image.new("RGBA", (size, size), (235, 235, 235, 255))
    draw = ImageDraw.Draw(board)
    for y in range(0, size, CHECKER):
        for x in range(0, size, CHECKER):
            if (x // CHECKER + y // CHECKER) % 2:
                draw.rectangle([x, y, x + CHECKER - 1, y + CHECKER - 1], fill=(200, 200, 200, 255))
    return board


def contact_sheet(produced):
    """Every image scaled into a labelled tile over a checkerboard, for review at 100 %."""
    from PIL import Image, ImageDraw, ImageFont

    images = [name for name in sorted(produced) if name.lower().endswith(".png") and os.sep not in name]
    if not images:
        return
    font = ImageFont.truetype(SHEET_FONT, 11)
    rows = (len(images) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGBA", (COLUMNS * TILE, rows * (TILE + LABEL_HEIGHT)), (255, 255, 255, 255))
    board = checkerboard(TILE)
    draw = ImageDraw.Draw(sheet)
    for index, name in enumerate(images):
        x = (index % COLUMNS) * TILE
        y = (index // COLUMNS) * (TILE + LABEL_HEIGHT)
        sheet.paste(board, (x, y))
        with Image.open(produced[name]) as img:
            full = img.convert("RGBA")
        thumb = full.copy()
        thumb.thumbnail((TILE - 8, TILE - 8))
        sheet.alpha_composite(thumb, (x + (TILE - thumb.width) // 2, y + (TILE - thumb.height) // 2))
        draw.rectangle([x, y, x + TILE - 1, y + TILE + LABEL_HEIGHT - 1], outline=(150, 150, 150, 255))
        draw.text((x + 4, y + TILE + 3), name[:30], fill=(0, 0, 0, 255), font=font)
        draw.text((x + 4, y + TILE + 18), f"{full.width}x{full.height}", fill=(90, 90, 90, 255), font=font)
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    sheet.convert("RGB").save(SHEET, optimize=True)
    print(f"contact sheet: {os.path.relpath(SHEET, ROOT)} ({len(images)} images)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with assets/ instead of writing")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="pk-assets-") as workdir:
        produced = generate_all(workdir)
        if args.check:
            return check(produced)
        install(produced)
        contact_sheet(produced)
    return 0


if __name__ == "__main__":
    sys.exit(main())
