#!/usr/bin/env bash
# Autoplay run over the first levels of the shipped set, from a fresh save: stopgo --headless
# --autoplay --levels N must exit 0, report `level <n> ...: complete` for n = 1..N in order (only a
# level's last try has a line, so a level failed for good shows as failed), and end with
# `autoplay: N of N levels complete`. From the first bonus threshold (5 finished levels) on, the
# bonus level's announcement must show and the bonus level be played too (its line is apart from the
# normal levels' count). The local ad network fills by default, so the banner's `ad:` line shows.
# FRAME_RATE (default 60) is the simulated frame rate: the outcome must not depend on it.
#     autoplay-levels.sh STOPGO LEVELS [FRAME_RATE]
set -uo pipefail
stopgo=$1
levels=$2
rate=${3:-60}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

output=$("$stopgo" --headless --autoplay --levels "$levels" --seed 1 --frame-rate "$rate" --data-dir "$data")
status=$?
printf '%s\n' "$output" | grep -E '^(level |autoplay: )'
if [ "$status" -ne 0 ]; then
  echo "autoplay-levels: stopgo exited with $status" >&2
  exit 1
fi
reported=$(printf '%s\n' "$output" | grep -E '^level [0-9]+ ' | grep -v ' bonus_' || true)
expected=""
for ((n = 1; n <= levels; ++n)); do
  expected+="level $n complete"$'\n'
done
actual=$(printf '%s\n' "$reported" | sed -nE 's/^level ([0-9]+) [^ :]+: ([a-z]+) .*/level \1 \2/p')
if [ "$actual"$'\n' != "$expected" ]; then
  echo "autoplay-levels: expected levels 1 to $levels complete, in order, one line each; got:" >&2
  printf '%s\n' "$reported" >&2
  exit 1
fi
if [ "$levels" -ge 6 ]; then
  if ! printf '%s\n' "$output" | grep -Fxq "popup: BonusLevelPopup"; then
    echo "autoplay-levels: the first bonus level was never announced (no 'popup: BonusLevelPopup')" >&2
    exit 1
  fi
  if ! printf '%s\n' "$output" | grep -Eq '^level [0-9]+ bonus_lvl_001: complete '; then
    echo "autoplay-levels: the first bonus level was not played to its end" >&2
    exit 1
  fi
fi
if ! printf '%s\n' "$output" | grep -Fxq "ad: banner gameplay watched"; then
  echo "autoplay-levels: the banner never showed (no 'ad: banner gameplay watched')" >&2
  exit 1
fi
summary="autoplay: $levels of $levels levels complete"
if ! printf '%s\n' "$output" | grep -Fxq "$summary"; then
  echo "autoplay-levels: no line '$summary'" >&2
  exit 1
fi
