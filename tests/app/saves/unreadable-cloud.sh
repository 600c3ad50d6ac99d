#!/usr/bin/env bash
# An unreadable file in the cloud folder does not keep the account off the cloud: after a headless
# autoplay of 2 levels the cloud holds a readable copy at level 2, and the unreadable bytes are
# still on disk in the data folder.
#     unreadable-cloud.sh STOPGO
set -uo pipefail
stopgo=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

mkdir -p "$data/cloud/saves"
bad='{"Coins":'
printf '%s' "$bad" > "$data/cloud/saves/player_data.bin"

output=$("$stopgo" --headless --autoplay --levels 2 --seed 1 --data-dir "$data")
status=$?
printf '%s\n' "$output" | grep -E '^(autoplay: |exit: |\[error\])'
if [ "$status" -ne 0 ]; then
  echo "unreadable-cloud: stopgo exited with $status" >&2
  exit 1
fi
if ! jq -e '.CurrentLevel == 2' "$data/cloud/saves/player_data.bin" > /dev/null; then
  echo "unreadable-cloud: the cloud copy is not a readable record at level 2:" >&2
  head -c 200 "$data/cloud/saves/player_data.bin" >&2
  exit 1
fi
kept=0
for file in "$data"/unreadable-cloud-player_data-*.bin; do
  if [ -f "$file" ] && [ "$(cat "$file")" = "$bad" ]; then
    kept=1
  fi
done
if [ "$kept" -ne 1 ]; then
  echo "unreadable-cloud: the unreadable bytes are not kept in the data folder" >&2
  ls -la "$data" >&2
  exit 1
fi
