#!/usr/bin/python3
"""Ships DejaVu Sans (Debian's fonts-dejavu-core) as the game's "Verdana", with its licence, into OUTDIR."""

import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from svgkit import fail, out_dir  # noqa: E402

FILES = (
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"),
    ("/usr/share/doc/fonts-dejavu-core/copyright", "DejaVuSans-LICENSE.txt"),
)


def main():
    outdir = out_dir()
    for source, name in FILES:
        if not os.path.isfile(source):
            fail(f"{source} is missing: install fonts-dejavu-core (scripts/setup)")
        shutil.copyfile(source, os.path.join(outdir, name))


if __name__ == "__main__":
    main()
