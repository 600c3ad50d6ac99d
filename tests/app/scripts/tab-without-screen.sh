#!/usr/bin/env bash
# The lobby's tab bar stays usable from tab to tab: a script that taps the skin shop's tab and then
# the lobby's tab finds both, the shop opens, and the game ends back on the lobby.
#     tab-without-screen.sh STOPGO
set -uo pipefail
stopgo=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Taps after the start-up (consent window and loading) has reached the lobby.
printf '300 tap TabBar/SkinShopTab\n330 tap TabBar/LobbyTab\n' > "$data/tabs.txt"

output=$("$stopgo" --headless --frames 400 --seed 1 --data-dir "$data" --script "$data/tabs.txt")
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
if ! printf '%s\n' "$output" | grep -q '^startup: initialized after'; then
  echo "tab-without-screen: start-up did not reach the lobby" >&2
  exit 1
fi
if [ "$(printf '%s\n' "$output" | grep '^screen: ' | tail -n 1)" != "screen: LobbyScreen" ] ||
   ! printf '%s\n' "$output" | grep -q '^screen: SkinShopScreen'; then
  echo "tab-without-screen: expected the shop and then the lobby again" >&2
  exit 1
fi
