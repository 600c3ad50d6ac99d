#!/usr/bin/env bash
# The ui-test scene in a window: 10 fixed steps at 540x960, the last frame written and compared with
# the committed reference picture, and each text box the scene reports checked for drawn glyphs.
#     ui-test-screenshot.sh STOPGO COMPARE REFERENCE.png OUTPUT.png
# STOPGO_UPDATE_REFERENCE=1 accepts a new picture after checking the text boxes (see
# ../support/window-test.sh).
set -uo pipefail
WINDOW_TEST=ui-test-screenshot
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
compare=$2
reference=$3
shot=$4
window_test_require_xvfb

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$(dirname "$shot")"
rm -f "$shot" "${shot%.png}-diff.png"
window_test_play 540x960 "$data/output.txt" \
  "$stopgo" --scene ui-test --frames 10 --fixed-step --seed 1 --data-dir "$data" --screenshot "$shot"
# `ui-test: text <name> <x> <y> <width> <height>`, window pixels with the origin top-left.
texts=()
while read -r _ _ _ x y w h; do
  texts+=(--text "$x,$y,$w,$h")
done < <(grep '^ui-test: text ' "$data/output.txt")
[ "${#texts[@]}" -gt 0 ] || window_test_fail "the scene reported no text boxes"
window_test_against_reference "$compare" "$shot" "$reference" --mean 1 --tolerance 40 --bad-fraction 0.0025 \
  "${texts[@]}"
