#!/usr/bin/env bash
# The skin shop played by script on the headless runner, with coins in the saved record: the shop
# must have been shown, and afterwards the record holds Ruby unlocked, equipped and paid for, and
# the next level has started.
#     shop-script.sh STOPGO SCRIPT
set -uo pipefail
stopgo=$1
script=$(realpath "$2")
fail() {
  echo "shop-script: $*" >&2
  exit 1
}

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A returning player who accepted the privacy terms where no consent form is needed (as the window
# tests' players), so start-up goes straight to the lobby and the frame numbers hold. A first start
# writes the record; then it is given 1500 coins, as a player who has earned them.
printf '{"cons":"1","constpver":"1.0"}' >"$data/prefs.json"
printf '{"consent":{"region":"us"}}' >"$data/dev_settings.json"
"$stopgo" --headless --frames 90 --seed 1 --data-dir "$data" >/dev/null || fail "the first start failed"
record="$data/prefs.json"
grep -q '\\"Coins\\":0,' "$record" || fail "no fresh record with 0 coins in $record"
sed -i 's/\\"Coins\\":0,/\\"Coins\\":1500,/' "$record"

"$stopgo" --headless --frames 330 --seed 1 --data-dir "$data" --script "$script" >"$data/output.txt"
status=$?
cat "$data/output.txt"
[ "$status" -eq 0 ] || fail "stopgo exited with $status"
grep -q '^screen: SkinShopScreen$' "$data/output.txt" || fail "the shop was never shown"
grep -q '^screen: InGameScreen$' "$data/output.txt" || fail "the next level did not start"
grep -q '\\"UnlockedCharacters\\":\[\\"ruby\\"\]' "$record" || fail "Ruby is not unlocked in the record"
grep -q '\\"CurrentCharacterId\\":\\"ruby\\"' "$record" || fail "Ruby is not equipped in the record"
grep -q '\\"Coins\\":500,' "$record" || fail "the record does not hold 1500 - 1000 coins"
echo "shop-script: Ruby bought for 1000 coins and equipped, and the next level started"
