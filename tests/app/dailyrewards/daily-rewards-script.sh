#!/usr/bin/env bash
# The daily reward across two days on the game's clock, headless, in one data folder: a level is won
# on 3 January; on 4 January at 10:00 the lobby opens the daily-rewards screen, the script claims
# day 1 and the record holds it, with the reminder moved to 14:00 the next day; on 5 January the
# same data folder offers day 2.
#     daily-rewards-script.sh STOPGO CLAIM_SCRIPT
set -uo pipefail
stopgo=$1
claim=$(realpath "$2")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() {
  echo "daily-rewards-script: $*" >&2
  exit 1
}
run() {
  "$stopgo" --headless --seed 1 --data-dir "$data" "$@" >"$data/out.txt" || { cat "$data/out.txt"; fail "stopgo $* failed"; }
  cat "$data/out.txt"
}
claimed() {
  grep -o 'ClaimedRewardsCount\\":[0-9]*' "$data/prefs.json" | grep -o '[0-9]*$'
}
coins() {
  tail -n 1 "$data/out.txt" | sed -n 's/.* coins=\([0-9]*\)$/\1/p'
}

run --now 2027-01-03T09:00 --autoplay --levels 1
grep -q '^screen: DailyRewardsScreen$' "$data/out.txt" && fail "the screen opened before the first level was won"

run --now 2027-01-04T10:00 --frames 300 --script "$claim"
grep -q '^screen: DailyRewardsScreen$' "$data/out.txt" || fail "4 January: the daily-rewards screen was not shown"
[ "$(claimed)" = 1 ] || fail "4 January: the record holds $(claimed) claimed days, not 1"
grep -q '^notification: main_notifications 140001 at 2027-01-05T14:00:00$' "$data/out.txt" ||
  fail "4 January: the reminder was not moved to 14:00 the next day"
before=$(coins)

run --now 2027-01-04T18:00 --frames 200
grep -q '^screen: DailyRewardsScreen$' "$data/out.txt" && fail "4 January, later: the claimed day was offered again"

run --now 2027-01-05T10:00 --frames 300 --script "$claim"
grep -q '^screen: DailyRewardsScreen$' "$data/out.txt" || fail "5 January: the daily-rewards screen was not shown"
[ "$(claimed)" = 2 ] || fail "5 January: the record holds $(claimed) claimed days, not 2"
[ "$(coins)" = $((before + 150)) ] || fail "5 January: day 2 paid $(( $(coins) - before )) coins, not 150"
echo "daily-rewards-script: day 1 and day 2 claimed on their dates"
