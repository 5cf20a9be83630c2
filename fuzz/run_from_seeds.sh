#!/usr/bin/env bash
# Runs one fuzz target for a while from its seeds. New inputs go to a scratch corpus that is removed
# afterwards, so the committed seeds stay as they are; a crashing input is left in the current folder.
# usage: run_from_seeds.sh FUZZ_TARGET SECONDS SEEDS_DIR
set -euo pipefail
target=$1 seconds=$2 seeds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$scratch" "$seeds"
