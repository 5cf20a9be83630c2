#!/usr/bin/env bash
# Runs the browser suite on a built web site: installs the locked npm packages in WORK_DIR, then
# drives Debian's chromium. Usage: run.sh SITE_DIR PIZZA_REPLAY WORK_DIR. Exits 77 (skipped) when
# the site has not been built.
set -euo pipefail
site=$1
replay=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -f "$site/index.html" ] || [ ! -f "$site/pizza-kitchen.wasm" ]; then
  echo "no web build in $site: run cmake --preset web && cmake --build --preset web" >&2
  exit 77
fi
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$work/"
(cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
mkdir -p "$work/figures"
export NODE_PATH="$work/node_modules" PK_SITE_DIR="$site" PK_REPLAY="$replay" PK_FIGURES_DIR="$work/figures"
node --test "$here"/*_test.js
