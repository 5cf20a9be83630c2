"""Draws a before/after sheet of an art pass: every picture in assets/ that differs from the one at a
given commit, the old beside the new, over the contact sheet's checkerboard, labelled.
Run from the repository's root: python3 -m tools.art.before_after COMMIT OUT.png
"""

import io
import os
import subprocess
import sys

from tools import build_assets
from tools.art import svgkit

PAIRS_PER_ROW = 4
GAP = 6


def changed_pictures(commit):
    """The pictures (not their @2x twins) whose bytes differ between commit and the working tree."""
    result = subprocess.run(["git", "diff", "--name-only", "-z", commit, "--", "assets/*.png"], cwd=build_assets.ROOT,
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        svgkit.fail(f"git diff against {commit} failed: {result.stderr.strip()}")
    return [os.path.basename(p) for p in result.stdout.split("\0") if p and os.path.dirname(p) == "assets"]


def old_picture(commit, name):
    from PIL import Image

    blob = subprocess.run(["git", "show", f"{commit}:assets/{name}"], cwd=build_assets.ROOT, capture_output=True,
                          check=False)
    if blob.returncode != 0:
        return None
    return Image.open(io.BytesIO(blob.stdout)).convert("RGBA")


def tile(image, board):
    """The picture scaled into one checkerboard tile."""
    cell = board.copy()
    if image is not None:
        thumb = image.copy()
        thumb.thumbnail((build_assets.TILE - 8, build_assets.TILE - 8))
        cell.alpha_composite(thumb, ((build_assets.TILE - thumb.width) // 2, (build_assets.TILE - thumb.height) // 2))
    return cell


def sheet(commit, names):
    from PIL import Image, ImageDraw, ImageFont

    font = ImageFont.truetype(build_assets.SHEET_FONT, 11)
    board = build_assets.checkerboard(build_assets.TILE)
    pair_w = 2 * build_assets.TILE + GAP
    row_h = build_assets.TILE + build_assets.LABEL_HEIGHT
    rows = (len(names) + PAIRS_PER_ROW - 1) // PAIRS_PER_ROW
    out = Image.new("RGBA", (PAIRS_PER_ROW * (pair_w + 3 * GAP), rows * (row_h + GAP)), (255, 255, 255, 255))
    draw = ImageDraw.Draw(out)
    for index, name in enumerate(names):
        x = (index % PAIRS_PER_ROW) * (pair_w + 3 * GAP)
        y = (index // PAIRS_PER_ROW) * (row_h + GAP)
        with Image.open(os.path.join(build_assets.ASSETS, name)) as new:
            after = new.convert("RGBA")
        out.paste(tile(old_picture(commit, name), board), (x, y))
        out.paste(tile(after, board), (x + build_assets.TILE + GAP, y))
        draw.text((x + 4, y + build_assets.TILE + 3), name[:44], fill=(0, 0, 0, 255), font=font)
        draw.text((x + 4, y + build_assets.TILE + 18), "before", fill=(90, 90, 90, 255), font=font)
        draw.text((x + build_assets.TILE + GAP + 4, y + build_assets.TILE + 18), "after", fill=(90, 90, 90, 255),
                  font=font)
    return out


def main():
    if len(sys.argv) != 3:
        print("usage: python3 -m tools.art.before_after COMMIT OUT.png", file=sys.stderr)
        return 1
    commit, target = sys.argv[1:]
    names = sorted(changed_pictures(commit), key=str.lower)
    if not names:
        print(f"error: no picture in assets/ differs from {commit}", file=sys.stderr)
        return 1
    sheet(commit, names).convert("RGB").save(target, optimize=True)
    print(f"before/after sheet: {target} ({len(names)} pictures)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
