#!/usr/bin/env bash
# Plays one regression replay and compares its trace with the expected one beside it.
# usage: bug_replay.sh PIZZA_REPLAY ASSETS_DIR SCRIPT.replay
# The expected trace is SCRIPT.trace; a "# expect-exit: N" line in the script sets the exit status it must
# end with (0 when absent). The run happens in a scratch folder that is removed afterwards.
set -euo pipefail
replay_bin=$1 assets=$2 script=$3
expected_trace=${script%.replay}.trace
expected_exit=$(sed -n 's/^# expect-exit: *\([0-9]*\).*/\1/p' "$script" | head -n1)
expected_exit=${expected_exit:-0}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
# Played by its own name from the scratch folder, so the lines that name the script read the same anywhere.
cp "$script" "$scratch/"
(cd "$scratch" && "$replay_bin" --assets "$assets" "$(basename "$script")" >trace 2>stderr) || status=$?
if [ "$status" -ne "$expected_exit" ]; then
  echo "exit status $status, expected $expected_exit"; cat "$scratch/stderr"; exit 1
fi
diff -u "$expected_trace" "$scratch/trace"
