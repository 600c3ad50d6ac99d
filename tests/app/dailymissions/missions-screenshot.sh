#!/usr/bin/env bash
# The daily missions screen in a window, compared with its reference picture: four levels won
# headless on 4 January, then the window opens the MISSIONS tab at 10:30, with one mission ready to
# claim and two running.
#     missions-screenshot.sh STOPGO COMPARE UNLOCK_SCRIPT SHOT_SCRIPT REFERENCE.png OUTPUT.png
# STOPGO_UPDATE_REFERENCE=1 accepts a new picture (see ../support/window-test.sh).
set -uo pipefail
WINDOW_TEST=missions-screenshot
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
compare=$2
unlock=$(realpath "$3")
script=$(realpath "$4")
reference=$5
shot=$6
window_test_require_xvfb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$(dirname "$shot")"
rm -f "$shot" "${shot%.png}-diff.png"
"$stopgo" --headless --seed 1 --data-dir "$work/data" --now 2027-01-04T09:00 --autoplay --levels 1 >/dev/null ||
  window_test_fail "the first level could not be won"
"$stopgo" --headless --seed 1 --data-dir "$work/data" --now 2027-01-04T09:30 --frames 600 --script "$unlock" \
  >/dev/null || window_test_fail "the daily reward could not be taken"
"$stopgo" --headless --seed 1 --data-dir "$work/data" --now 2027-01-04T10:00 --autoplay --levels 3 >/dev/null ||
  window_test_fail "levels 2 to 4 could not be won"
last=$(awk '$2 == "screenshot" { frame = $1 } END { print frame }' "$script")
(cd "$work" && window_test_play 540x960 "$work/output.txt" \
  "$stopgo" --frames $((last + 3)) --fixed-step --seed 1 --data-dir "$work/data" --now 2027-01-04T10:30 \
  --script "$script") || exit 1
grep -q "^screen: DailyMissionsScreen\$" "$work/output.txt" || window_test_fail "DailyMissionsScreen was never shown"
[ -f "$work/shot.png" ] || window_test_fail "no screenshot was written"
cp "$work/shot.png" "$shot"
window_test_against_reference "$compare" "$shot" "$reference" --mean 2 --tolerance 40 --bad-fraction 0.01
