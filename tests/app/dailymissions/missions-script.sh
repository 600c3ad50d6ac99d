#!/usr/bin/env bash
# Daily missions on the game's clock, headless, in one data folder on 4 January: after level 1 the
# MISSIONS tab is still locked; levels 2 to 4 unlock it and count (levels 3 and 4 for the day's
# "complete" and "without a continue" missions); the tab then opens the screen and the finished
# mission is claimed: 100 coins and one claim toward the chapter, in the record.
#     missions-script.sh STOPGO UNLOCK_SCRIPT CLAIM_SCRIPT
set -uo pipefail
stopgo=$1
unlock=$(realpath "$2")
claim=$(realpath "$3")
data=${MISSIONS_KEEP:-$(mktemp -d)}
[ -n "${MISSIONS_KEEP:-}" ] || trap 'rm -rf "$data"' EXIT
fail() {
  echo "missions-script: $*" >&2
  exit 1
}
run() {
  "$stopgo" --headless --seed 1 --data-dir "$data" "$@" >"$data/out.txt" || { cat "$data/out.txt"; fail "stopgo $* failed"; }
}
record() {
  grep -o "$1" "$data/prefs.json"
}
# The saved fields of mission $1 (its description holds one "{0}").
mission() {
  grep -o "MissionId\\\\\":\\\\\"$1\\\\\"[^}]*}[^}]*" "$data/prefs.json"
}
coins() {
  tail -n 1 "$data/out.txt" | sed -n 's/.* coins=\([0-9]*\)$/\1/p'
}

run --now 2027-01-04T09:00 --autoplay --levels 1
run --now 2027-01-04T09:30 --frames 600 --script "$unlock"
grep -q '^screen: DailyMissionsScreen$' "$data/out.txt" && fail "the MISSIONS tab opened before level 2 was won"

run --now 2027-01-04T10:00 --autoplay --levels 3
mission complete_levels_3 | grep -q 'Progress\\":2,' ||
  fail "levels 3 and 4 did not count toward \"Complete 3 levels\""
mission no_revive_2 | grep -q 'Completed\\":true,\\"Rewarded\\":false' ||
  fail "\"Complete 2 levels without a continue\" was not completed"
before=$(coins)

run --now 2027-01-04T10:30 --frames 400 --script "$claim"
grep -q '^screen: DailyMissionsScreen$' "$data/out.txt" || fail "the MISSIONS tab did not open the screen"
mission no_revive_2 | grep -q 'Rewarded\\":true' || fail "the claim is not in the record"
record 'ChapterMissionsCompleted\\":1,' >/dev/null || fail "the claim did not count toward the chapter"
[ "$(coins)" = $((before + 100)) ] || fail "the claim paid $(($(coins) - before)) coins, not 100"
echo "missions-script: ok"
