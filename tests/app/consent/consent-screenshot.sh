#!/usr/bin/env bash
# The GDPR window (or the consent form) of a first start in a country that needs the form, in the
# window with the device language LANGUAGE, compared with its reference picture.
#     consent-screenshot.sh STOPGO COMPARE LANGUAGE SCRIPT LINE REFERENCE.png OUTPUT.png
# SCRIPT ends with `<frame> screenshot shot.png`; LINE is the status line that must have been printed
# ("screen: GDPRScreen", "popup: ConsentForm"). STOPGO_UPDATE_REFERENCE=1 accepts a new picture (see
# ../support/window-test.sh).
set -uo pipefail
WINDOW_TEST=consent-screenshot
. "$(dirname "$0")/../support/window-test.sh"
stopgo=$1
compare=$2
language=$3
script=$(realpath "$4")
line=$5
reference=$6
shot=$7
window_test_require_xvfb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$(dirname "$shot")"
# Both consent windows wait for a tap, so the picture is taken while they are up.
printf '{"consent": {"region": "fr", "gdpr": "ask", "answer": "ask"}}' >"$work/data/dev_settings.json"
rm -f "$shot" "${shot%.png}-diff.png"
last=$(awk '$2 == "screenshot" { frame = $1 } END { print frame }' "$script")
[ -n "$last" ] || window_test_fail "$script takes no screenshot"
# The run ends while the window still waits for its answer, so start-up is not finished: the
# runner says so and exits 1, which is what this picture needs.
(cd "$work" && window_test_run 540x960 env -u LC_ALL -u LC_MESSAGES LANG="$language" \
  "$stopgo" --frames $((last + 3)) --fixed-step --seed 1 --data-dir "$work/data" --script "$script" \
  >"$work/output.txt")
cat "$work/output.txt"
grep -q '^startup: mode=window ' "$work/output.txt" || window_test_fail "no window was opened"
grep -qx "$line" "$work/output.txt" || window_test_fail "no '$line' line"
grep -q '^script: .* failed' "$work/output.txt" && window_test_fail "a script action failed"
[ -f "$work/shot.png" ] || window_test_fail "no screenshot was written"
cp "$work/shot.png" "$shot"
window_test_against_reference "$compare" "$shot" "$reference" --mean 2 --tolerance 40 --bad-fraction 0.01
