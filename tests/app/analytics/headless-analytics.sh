#!/usr/bin/env bash
# The headless game writes what analytics receives and uses the remote values it fetched:
#     headless-analytics.sh STOPGO
# 1. three autoplayed levels leave level_start/level_finish per level, in order, and an ab_group event;
# 2. a remote_config.json value (the normal level's base reward) reaches the game;
# 3. with the fetch switched to fail, the start-up still reaches the lobby; with a fetch that never
#    answers, it does so after its 6 s wait (360 frames at the fixed 1/60 s).
set -uo pipefail
stopgo=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "headless-analytics: $*" >&2; exit 1; }

run() { # data-dir levels
  "$stopgo" --headless --autoplay --levels "$2" --seed 1 --data-dir "$1" 2>/dev/null
}

mkdir -p "$root/plain"
run "$root/plain" 3 >/dev/null || fail "stopgo failed"
log="$root/plain/analytics.jsonl"
[ -f "$log" ] || fail "no analytics.jsonl"
events=$(jq -r 'select(.event and (.sdk == null)) | .event + " " + (.params.level_name // "")' "$log" \
  | grep -E '^level_(start|finish) ' | tr '\n' ',')
expected="level_start lvl_001,level_finish lvl_001,level_start lvl_002,level_finish lvl_002,level_start lvl_003,level_finish lvl_003,"
[ "$events" = "$expected" ] || fail "level events were '$events', expected '$expected'"
jq -c 'select(.event == "ab_group" and .params.action == "add")' "$log" | grep -q . || fail "no ab_group event"

mkdir -p "$root/remote" "$root/default"
echo '{"Coins_Per_Level_Completion": 500}' >"$root/remote/remote_config.json"
coins_remote=$(run "$root/remote" 1 | sed -n 's/^exit: .* coins=\([0-9]*\)$/\1/p')
coins_default=$(run "$root/default" 1 | sed -n 's/^exit: .* coins=\([0-9]*\)$/\1/p')
[ -n "$coins_remote" ] && [ -n "$coins_default" ] || fail "no exit line"
[ $((coins_remote - coins_default)) -gt 300 ] ||
  fail "the fetched reward did not reach the game (coins $coins_remote against $coins_default)"

mkdir -p "$root/failing"
echo '{"remoteConfig": {"fail": true}}' >"$root/failing/dev_settings.json"
output=$(run "$root/failing" 1) || fail "stopgo failed with a failing fetch"
printf '%s\n' "$output" | grep -Eq '^startup: initialized after [0-9]+ frames$' || fail "a failing fetch kept the lobby away"
printf '%s\n' "$output" | grep -Eq '^autoplay: 1 of 1 levels complete$' || fail "a failing fetch stopped the game"
mkdir -p "$root/silent"
echo '{"remoteConfig": {"neverAnswer": true}}' >"$root/silent/dev_settings.json"
output=$(run "$root/silent" 1) || fail "stopgo failed with a fetch that never answers"
frames=$(printf '%s\n' "$output" | sed -n 's/^startup: initialized after \([0-9]*\) frames$/\1/p')
[ -n "$frames" ] || fail "a fetch that never answers kept the lobby away"
[ "$frames" -ge 360 ] || fail "the start-up went on after $frames frames, before its 6 s wait for the fetch"
echo "headless-analytics: ok"
