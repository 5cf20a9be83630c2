"""Ships DejaVu Sans (Debian's fonts-dejavu-core) as the game's "Verdana", with its licence, into OUTDIR."""

import os
import shutil

from tools.art.svgkit import fail, out_dir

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
