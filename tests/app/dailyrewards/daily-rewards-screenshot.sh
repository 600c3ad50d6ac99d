#!/usr/bin/env bash
# The daily-rewards screen on a skin day in a window, compared with its reference picture: a level
# won and six days claimed headless (one a day, 4 to 9 January), then the window opens on
# 10 January, where day 7 (a new skin) is offered with claim and the +300 bonus.
#     daily-rewards-screenshot.sh STOPGO COMPARE CLAIM_SCRIPT SHOT_SCRIPT REFERENCE.png OUTPUT.png
# STOPGO_UPDATE_REFERENCE=1 accepts a new picture (see ../support/window-test.sh).
set -uo pipefail
WINDOW_TEST=daily-rewards-screenshot
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
compare=$2
claim=$(realpath "$3")
script=$(realpath "$4")
reference=$5
shot=$6
window_test_require_xvfb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$(dirname "$shot")"
rm -f "$shot" "${shot%.png}-diff.png"
"$stopgo" --headless --seed 1 --data-dir "$work/data" --now 2027-01-03T09:00 --autoplay --levels 1 >/dev/null ||
  window_test_fail "the first level could not be won"
for day in 4 5 6 7 8 9; do
  "$stopgo" --headless --seed 1 --data-dir "$work/data" --now "2027-01-0${day}T10:00" --frames 300 \
    --script "$claim" >/dev/null || window_test_fail "the claim of 0$day January failed"
done
last=$(awk '$2 == "screenshot" { frame = $1 } END { print frame }' "$script")
(cd "$work" && window_test_play 540x960 "$work/output.txt" \
  "$stopgo" --frames $((last + 3)) --fixed-step --seed 1 --data-dir "$work/data" --now 2027-01-10T10:00 \
  --script "$script") || exit 1
grep -q "^screen: DailyRewardsScreen\$" "$work/output.txt" || window_test_fail "DailyRewardsScreen was never shown"
[ -f "$work/shot.png" ] || window_test_fail "no screenshot was written"
cp "$work/shot.png" "$shot"
window_test_against_reference "$compare" "$shot" "$reference" --mean 2 --tolerance 40 --bad-fraction 0.01
