#!/usr/bin/env bash
# The ui-test scene under a virtual X server with Mesa's software renderer: 10 fixed steps at
# 540x960, the last frame written and compared with the committed reference picture, and each text
# box the scene reports checked for drawn glyphs.
#     ui-test-screenshot.sh STOPGO COMPARE REFERENCE.png OUTPUT.png
# Exits 77 (skipped) when xvfb-run is missing. To accept a deliberate change of the picture, look at
# OUTPUT.png (and OUTPUT-diff.png), then run the test with STOPGO_UPDATE_REFERENCE=1:
#     STOPGO_UPDATE_REFERENCE=1 ctest --test-dir build/release -R app.ui_test_screenshot
# which still checks the text boxes and then copies OUTPUT.png over REFERENCE.png.
set -uo pipefail
stopgo=$1
compare=$2
reference=$3
shot=$4
command -v xvfb-run >/dev/null 2>&1 || { echo "ui-test-screenshot: no xvfb-run, skipped"; exit 77; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$(dirname "$shot")"
rm -f "$shot" "${shot%.png}-diff.png"
# No real display or sound card may leak in: the run must be the same everywhere.
env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 540x960x24" \
  "$stopgo" --scene ui-test --frames 10 --fixed-step --seed 1 --data-dir "$data" --screenshot "$shot" \
  >"$data/output.txt"
status=$?
cat "$data/output.txt"
if [ "$status" -ne 0 ]; then
  echo "ui-test-screenshot: stopgo exited with $status" >&2
  exit 1
fi
# `ui-test: text <name> <x> <y> <width> <height>`, window pixels with the origin top-left.
texts=()
while read -r _ _ _ x y w h; do
  texts+=(--text "$x,$y,$w,$h")
done < <(grep '^ui-test: text ' "$data/output.txt")
if [ "${#texts[@]}" -eq 0 ]; then
  echo "ui-test-screenshot: the scene reported no text boxes" >&2
  exit 1
fi
if [ "${STOPGO_UPDATE_REFERENCE:-}" = 1 ]; then
  "$compare" "$shot" "$shot" "${texts[@]}" || exit 1
  cp "$shot" "$reference"
  echo "ui-test-screenshot: reference $reference updated from $shot"
  exit 0
fi
if [ ! -f "$reference" ]; then
  echo "ui-test-screenshot: no reference picture $reference; look at $shot and accept it with" \
       "STOPGO_UPDATE_REFERENCE=1" >&2
  exit 1
fi
"$compare" "$shot" "$reference" --mean 1 --tolerance 40 --bad-fraction 0.0025 "${texts[@]}" \
  --diff "${shot%.png}-diff.png"
