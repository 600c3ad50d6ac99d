#!/usr/bin/env bash
# One screen of the game, reached by script in a window under a virtual X server (fixed steps at
# 540x960, a fresh data folder), written to a PNG and compared with its committed reference picture.
#     screen-screenshot.sh STOPGO COMPARE SCRIPT SCREEN REFERENCE.png OUTPUT.png
# SCRIPT ends with `<frame> screenshot shot.png`; the run stops a few frames later. SCREEN is the
# screen that must have been shown (a `screen: SCREEN` line). Exits 77 (skipped) when xvfb-run is
# missing. To accept a deliberate change, look at OUTPUT.png (and OUTPUT-diff.png), then run the
# test with STOPGO_UPDATE_REFERENCE=1, which copies OUTPUT.png over REFERENCE.png:
#     STOPGO_UPDATE_REFERENCE=1 ctest --test-dir build/release -R app.screens_
set -uo pipefail
stopgo=$1
compare=$2
script=$(realpath "$3")
screen=$4
reference=$5
shot=$6
command -v xvfb-run >/dev/null 2>&1 || { echo "screen-screenshot: no xvfb-run, skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$(dirname "$shot")"
rm -f "$shot" "${shot%.png}-diff.png"
last=$(awk '$2 == "screenshot" { frame = $1 } END { print frame }' "$script")
if [ -z "$last" ]; then
  echo "screen-screenshot: $script takes no screenshot" >&2
  exit 1
fi
# No real display or sound card may leak in: the run must be the same everywhere.
(cd "$work" && env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 540x960x24" \
  "$stopgo" --frames $((last + 3)) --fixed-step --seed 1 --data-dir "$work/data" --script "$script" \
  >"$work/output.txt")
status=$?
cat "$work/output.txt"
if [ "$status" -ne 0 ]; then
  echo "screen-screenshot: stopgo exited with $status" >&2
  exit 1
fi
if ! grep -q '^startup: mode=window ' "$work/output.txt"; then
  echo "screen-screenshot: no window was opened" >&2
  exit 1
fi
if ! grep -q "^screen: $screen\$" "$work/output.txt"; then
  echo "screen-screenshot: $screen was never shown" >&2
  exit 1
fi
if [ ! -f "$work/shot.png" ]; then
  echo "screen-screenshot: no screenshot was written" >&2
  exit 1
fi
cp "$work/shot.png" "$shot"
if [ "${STOPGO_UPDATE_REFERENCE:-}" = 1 ]; then
  "$compare" "$shot" "$shot" || exit 1
  cp "$shot" "$reference"
  echo "screen-screenshot: reference $reference updated from $shot"
  exit 0
fi
if [ ! -f "$reference" ]; then
  echo "screen-screenshot: no reference picture $reference; look at $shot and accept it with" \
       "STOPGO_UPDATE_REFERENCE=1" >&2
  exit 1
fi
"$compare" "$shot" "$reference" --mean 2 --tolerance 40 --bad-fraction 0.01 --diff "${shot%.png}-diff.png"
