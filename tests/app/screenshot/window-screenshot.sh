#!/usr/bin/env bash
# The game in a window: it draws 150 frames into its 540x960 window and writes the last one; the
# checker then looks at the picture.
#     window-screenshot.sh STOPGO CHECKER OUTPUT.png
set -uo pipefail
WINDOW_TEST=window-screenshot
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
checker=$2
shot=$3
window_test_require_xvfb

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
window_test_returning_player "$data"
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
window_test_play 720x1280 "$data/output.txt" \
  "$stopgo" --frames 150 --fixed-step --seed 1 --data-dir "$data" --screenshot "$shot"
"$checker" "$shot" 540 960
