#!/usr/bin/env bash
# Runs the browser suite on the built web sites (the test build and the shipped one): installs the
# locked npm packages in WORK_DIR, then drives Debian's chromium, Firefox ESR and WebKitGTK.
# Usage: run.sh TEST_SITE_DIR SHIPPED_SITE_DIR PIZZA_REPLAY WORK_DIR. Exits 77 (skipped) when the
# sites have not been built.
set -euo pipefail
site=$1
shipped=$2
replay=$3
work=$4
here=$(cd "$(dirname "$0")" && pwd)
for dir in "$site" "$shipped"; do
  if [ ! -f "$dir/index.html" ] || [ ! -f "$dir/pizza-kitchen.wasm" ]; then
    echo "no web build in $dir: run cmake --preset web && cmake --build --preset web" >&2
    exit 77
  fi
done
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
mkdir -p "$work/figures"
export NODE_PATH="$work/node_modules" PK_SITE_DIR="$site" PK_SHIPPED_SITE_DIR="$shipped" PK_REPLAY="$replay" PK_FIGURES_DIR="$work/figures"
# Firefox and WebKitGTK draw WebGL only in a window: without a display they get a virtual one.
runner=(node --test)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  runner=(xvfb-run -a -s '-screen 0 1600x1400x24' "${runner[@]}")
fi
"${runner[@]}" "$here"/*_test.js
