#!/usr/bin/env bash
# The lobby's tab bar stays usable when a tab's screen does not exist yet: a script that taps the
# skin shop's tab and then the lobby's tab finds both, and the game stays on the lobby.
#     tab-without-screen.sh STOPGO
set -uo pipefail
stopgo=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '100 tap TabBar/SkinShopTab\n130 tap TabBar/LobbyTab\n' > "$data/tabs.txt"

output=$("$stopgo" --headless --frames 200 --seed 1 --data-dir "$data" --script "$data/tabs.txt")
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  echo "tab-without-screen: stopgo exited with $status" >&2
  exit 1
fi
if printf '%s\n' "$output" | grep -q 'nothing to tap'; then
  echo "tab-without-screen: a tab could not be tapped" >&2
  exit 1
fi
if [ "$(printf '%s\n' "$output" | grep -c '^screen: ')" -ne 1 ]; then
  echo "tab-without-screen: expected the lobby as the one screen shown" >&2
  exit 1
fi
