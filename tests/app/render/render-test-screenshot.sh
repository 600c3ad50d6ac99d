#!/usr/bin/env bash
# The render-test scene under a virtual X server with Mesa's software renderer: 30 fixed steps at
# 540x960, the last frame written and compared with the committed reference picture.
#     render-test-screenshot.sh STOPGO COMPARE REFERENCE.png OUTPUT.png
# Exits 77 (skipped) when xvfb-run is missing. To accept a deliberate change of the picture, copy
# OUTPUT.png over REFERENCE.png after looking at it (and at OUTPUT-diff.png).
set -uo pipefail
stopgo=$1
compare=$2
reference=$3
shot=$4
command -v xvfb-run >/dev/null 2>&1 || { echo "render-test-screenshot: no xvfb-run, skipped"; exit 77; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$(dirname "$shot")"
rm -f "$shot" "${shot%.png}-diff.png"
# No real display or sound card may leak in: the run must be the same everywhere.
env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 720x1280x24" \
  "$stopgo" --scene render-test --frames 30 --fixed-step --seed 1 --data-dir "$data" --screenshot "$shot"
status=$?
if [ "$status" -ne 0 ]; then
  echo "render-test-screenshot: stopgo exited with $status" >&2
  exit 1
fi
if [ ! -f "$reference" ]; then
  echo "render-test-screenshot: no reference picture $reference (the new one is $shot)" >&2
  exit 1
fi
"$compare" "$shot" "$reference" --mean 1 --tolerance 40 --bad-fraction 0.0025 --diff "${shot%.png}-diff.png"
