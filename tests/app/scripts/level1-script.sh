#!/usr/bin/env bash
# Level 1 played by script in a window under a virtual X server: the script starts the level, holds
# the finger down and takes two screenshots of the run. The run must end cleanly with the level
# started, both pictures must show something drawn over the sky, and the view must have moved
# between them (the camera follows the running character).
#     level1-script.sh STOPGO CHECKER COMPARE SCRIPT SHOT_DIR
# The screenshots go to SHOT_DIR (the script's paths are relative to it). Exits 77 (skipped) when
# xvfb-run is missing.
set -uo pipefail
stopgo=$1
checker=$2
compare=$3
script=$(realpath "$4")
shots=$5
command -v xvfb-run >/dev/null 2>&1 || { echo "level1-script: no xvfb-run, skipped"; exit 77; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"
start="$shots/level1-run-start.png"
mid="$shots/level1-mid-run.png"
rm -f "$start" "$mid"
cd "$shots" || exit 1
env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 540x960x24" \
  "$stopgo" --frames 150 --fixed-step --seed 1 --data-dir "$data" --script "$script" >"$data/output.txt"
status=$?
cat "$data/output.txt"
if [ "$status" -ne 0 ]; then
  echo "level1-script: stopgo exited with $status" >&2
  exit 1
fi
if ! grep -q '^startup: mode=window ' "$data/output.txt"; then
  echo "level1-script: no window was opened" >&2
  exit 1
fi
if ! grep -q '^screen: InGameScreen$' "$data/output.txt"; then
  echo "level1-script: the level did not start (no in-game screen)" >&2
  exit 1
fi
"$checker" "$start" 540 960 || exit 1
"$checker" "$mid" 540 960 || exit 1
# The compare tool fails on pictures that differ; here that is what is wanted.
if "$compare" "$mid" "$start" --mean 2 --bad-fraction 0.02 2>/dev/null; then
  echo "level1-script: the view did not move while the finger was down" >&2
  exit 1
fi
