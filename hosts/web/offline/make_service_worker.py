#!/usr/bin/python3
"""Writes the site's service worker: its cache is named by a hash of every file of the built site,
and it precaches all of them but the picture sets of the densities the device does not draw, each
checked against its own hash (a subresource integrity string). Run
after everything else is in the site folder. What an earlier build left there and this one does not
make (the ENTRY names are what it makes, at the top of the folder) goes first, so it is neither
served nor kept on devices. Usage: make_service_worker.py TEMPLATE SITE_DIR ENTRY..."""
import base64
import hashlib
import json
import pathlib
import re
import shutil
import sys

WORKER = "sw.js"
# first-1x.js, rest-1x.data and the like belong to the 1x picture set, and so on.
IMAGE_SET = re.compile(r"[\w-]+-(\d+x)\.(js|data)$")


def remove_stale(site, entries):
    for stale in sorted(p for p in site.iterdir() if p.name not in entries and p.name != WORKER):
        print(f"removing {stale.name}: this build does not make it")
        shutil.rmtree(stale) if stale.is_dir() else stale.unlink()


def main():
    template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    remove_stale(site, set(sys.argv[3:]))
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file() and p.name != WORKER)
    contents = {name: (site / name).read_bytes() for name in files}
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + contents[name])
    worker = template.read_text()
    worker = worker.replace("@CACHE_NAME@", "pizza-kitchen-" + digest.hexdigest()[:16])
    shared = [name for name in files if not IMAGE_SET.match(name)]
    image_sets = {}
    for name in files:
        match = IMAGE_SET.match(name)
        if match:
            image_sets.setdefault(match.group(1), []).append(name)
    worker = worker.replace("@FILE_LIST@", json.dumps(shared))
    worker = worker.replace("@IMAGE_SETS@", json.dumps(image_sets))
    integrity = {name: "sha256-" + base64.b64encode(hashlib.sha256(contents[name]).digest()).decode() for name in files}
    worker = worker.replace("@INTEGRITY@", json.dumps(integrity))
    target = site / WORKER
    if not target.exists() or target.read_text() != worker:
        target.write_text(worker)


if __name__ == "__main__":
    main()
