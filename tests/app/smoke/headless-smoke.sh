#!/usr/bin/env bash
# Headless smoke run: stopgo --headless --frames N must exit 0 with `exit: frames=N` as its last line.
#     headless-smoke.sh STOPGO FRAMES
set -uo pipefail
stopgo=$1
frames=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

output=$("$stopgo" --headless --frames "$frames" --seed 1 --data-dir "$data")
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  echo "headless-smoke: stopgo exited with $status" >&2
  exit 1
fi
last=$(printf '%s\n' "$output" | tail -n 1)
if ! printf '%s\n' "$last" | grep -Eq "^exit: frames=$frames level=[0-9]+ coins=[0-9]+$"; then
  echo "headless-smoke: last line is '$last', expected 'exit: frames=$frames level=<n> coins=<n>'" >&2
  exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq '^startup: initialized after [0-9]+ frames$'; then
  echo "headless-smoke: start-up did not reach the lobby" >&2
  exit 1
fi
