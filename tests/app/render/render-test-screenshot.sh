#!/usr/bin/env bash
# The render-test scene in a window: 30 fixed steps at 540x960, the last frame written and compared
# with the committed reference picture.
#     render-test-screenshot.sh STOPGO COMPARE REFERENCE.png OUTPUT.png
# STOPGO_UPDATE_REFERENCE=1 accepts a new picture (see ../support/window-test.sh).
set -uo pipefail
WINDOW_TEST=render-test-screenshot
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
window_test_play 720x1280 "$data/output.txt" \
  "$stopgo" --scene render-test --frames 30 --fixed-step --seed 1 --data-dir "$data" --screenshot "$shot"
window_test_against_reference "$compare" "$shot" "$reference" --mean 1 --tolerance 40 --bad-fraction 0.0025
