#!/usr/bin/env bash
# Window screenshot under a virtual X server with Mesa's software renderer: the game draws 150 frames
# into its 540x960 window and writes the last one; the checker then looks at the picture.
#     window-screenshot.sh STOPGO CHECKER OUTPUT.png
# Exits 77 (skipped) when xvfb-run is missing.
set -uo pipefail
stopgo=$1
checker=$2
shot=$3
command -v xvfb-run >/dev/null 2>&1 || { echo "window-screenshot: no xvfb-run, skipped"; exit 77; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
# No real display may leak in: the run must use the virtual one.
env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 720x1280x24" \
  "$stopgo" --frames 150 --fixed-step --seed 1 --data-dir "$data" --screenshot "$shot"
status=$?
if [ "$status" -ne 0 ]; then
  echo "window-screenshot: stopgo exited with $status" >&2
  exit 1
fi
"$checker" "$shot" 540 960
