#!/usr/bin/env bash
# One screen of the game, reached by script in a window (fixed steps at 540x960, a fresh data
# folder), written to a PNG and compared with its committed reference picture.
#     screen-screenshot.sh STOPGO COMPARE SCRIPT SCREEN REFERENCE.png OUTPUT.png [DEV_SETTINGS.json]
# SCRIPT ends with `<frame> screenshot shot.png`; the run stops a few frames later. SCREEN is the
# screen that must have been shown (a `screen: SCREEN` line). STOPGO_UPDATE_REFERENCE=1 accepts a
# new picture (see ../support/window-test.sh):
#     STOPGO_UPDATE_REFERENCE=1 ctest --test-dir build/release -R app.screens_
set -uo pipefail
WINDOW_TEST=screen-screenshot
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
compare=$2
script=$(realpath "$3")
screen=$4
reference=$5
shot=$6
dev_settings=${7:-}
window_test_require_xvfb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$(dirname "$shot")"
window_test_returning_player "$work/data"
[ -z "$dev_settings" ] || cp "$dev_settings" "$work/data/dev_settings.json"
rm -f "$shot" "${shot%.png}-diff.png"
last=$(awk '$2 == "screenshot" { frame = $1 } END { print frame }' "$script")
[ -n "$last" ] || window_test_fail "$script takes no screenshot"
(cd "$work" && window_test_play 540x960 "$work/output.txt" \
  "$stopgo" --frames $((last + 3)) --fixed-step --seed 1 --data-dir "$work/data" --script "$script") || exit 1
grep -q "^screen: $screen\$" "$work/output.txt" || window_test_fail "$screen was never shown"
[ -f "$work/shot.png" ] || window_test_fail "no screenshot was written"
cp "$work/shot.png" "$shot"
window_test_against_reference "$compare" "$shot" "$reference" --mean 2 --tolerance 40 --bad-fraction 0.01
