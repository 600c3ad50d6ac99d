#!/usr/bin/env bash
# Level 1 played by script in a window under a virtual X server: the script taps the lobby's Play
# button, holds the finger down through the level and takes two screenshots, one of the run and one
# of the finish (fireworks, suitcase opening, the finish camera's wide view). The run must end
# cleanly on the level-complete screen, both pictures must show something drawn over the sky, and
# they must differ (the finish camera has taken the view far from the road camera's).
#     level1-script.sh STOPGO CHECKER COMPARE SCRIPT SHOT_DIR
# The screenshots go to SHOT_DIR (the script's paths are relative to it).
set -uo pipefail
WINDOW_TEST=level1-script
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
checker=$2
compare=$3
script=$(realpath "$4")
shots=$5
window_test_require_xvfb

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
window_test_returning_player "$data"
mkdir -p "$shots"
run="$shots/level1-run.png"
finish="$shots/level1-finish.png"
rm -f "$run" "$finish"
cd "$shots" || exit 1
# Long enough for the suitcase to open and the complete screen to come up (about frame 524).
window_test_play 540x960 "$data/output.txt" \
  "$stopgo" --frames 570 --fixed-step --seed 1 --data-dir "$data" --script "$script"
grep -q '^screen: InGameScreen$' "$data/output.txt" || window_test_fail "the level did not start (no in-game screen)"
if grep -q '^screen: LevelFailedScreen$' "$data/output.txt"; then
  window_test_fail "the character was hit: the script's press no longer passes level 1 (see $script)"
fi
grep -q '^screen: LevelCompleteScreen$' "$data/output.txt" ||
  window_test_fail "level 1 did not complete: the finish never played out"
"$checker" "$run" 540 960 || exit 1
"$checker" "$finish" 540 960 || exit 1
# The compare tool fails on pictures that differ; here that is what is wanted.
if "$compare" "$finish" "$run" --mean 2 --bad-fraction 0.02 2>/dev/null; then
  window_test_fail "the finish looks like the run: the finish camera did not move"
fi
