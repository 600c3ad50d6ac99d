#!/usr/bin/env bash
# The consent flow of the real program, headless: what a first start shows by region and answer,
# the `consent:` line, and what a second start in the same data folder skips.
#     consent-headless.sh STOPGO
set -uo pipefail
stopgo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "consent-headless: $*" >&2
  exit 1
}

# run NAME DEV_SETTINGS: a 900-frame headless run in $work/NAME (kept between runs of one NAME).
run() {
  local name=$1 settings=$2
  mkdir -p "$work/$name"
  printf '%s' "$settings" >"$work/$name/dev_settings.json"
  "$stopgo" --headless --frames 900 --seed 1 --data-dir "$work/$name" >"$work/$name.out" ||
    { cat "$work/$name.out"; fail "$name: stopgo exited with $?"; }
  cat "$work/$name.out"
}

# in_order FILE LINE...: every LINE is in FILE, in this order.
in_order() {
  local file=$1 last=0 line at
  shift
  for line in "$@"; do
    at=$(grep -n -m1 -F -x -- "$line" "$file" | cut -d: -f1)
    [ -n "$at" ] || fail "$(basename "$file"): no line '$line'"
    [ "$at" -gt "$last" ] || fail "$(basename "$file"): '$line' came before what precedes it"
    last=$at
  done
}

granted='consent: analytics_storage=granted ad_storage=granted ad_user_data=granted ad_personalization=granted'
denied='consent: analytics_storage=denied ad_storage=denied ad_user_data=denied ad_personalization=denied'

# A country of the consent list: the GDPR window, then the form, then the lobby.
run fr '{"consent": {"region": "fr"}}'
in_order "$work/fr.out" 'screen: GDPRScreen' 'popup: ConsentForm' "$granted" 'screen: LobbyScreen'
grep -q '"IABTCF_PurposeConsents":"1111111111"' "$work/fr/prefs.json" || fail "fr: the form's answer was not stored"
[ -f "$work/fr/consent_form.json" ] || fail "fr: the consent form wrote no consent_form.json"

# The next start there has both answers on record: straight to the lobby.
run fr '{"consent": {"region": "fr"}}'
grep -q '^screen: GDPRScreen$\|^popup: ' "$work/fr.out" && fail "fr again: a consent window was shown again"
in_order "$work/fr.out" "$granted" 'screen: LobbyScreen'

# Outside the list: the GDPR window of a first start, no form, everything granted.
run us '{"consent": {"region": "us"}}'
grep -q '^popup: ConsentForm$' "$work/us.out" && fail "us: the consent form was shown"
in_order "$work/us.out" 'screen: GDPRScreen' "$granted" 'screen: LobbyScreen'

# Refusing everything in the form denies every signal.
run reject '{"consent": {"region": "de", "answer": "rejectAll"}}'
in_order "$work/reject.out" 'popup: ConsentForm' "$denied" 'screen: LobbyScreen'

# No region known (no geo-IP service, no cache): the form is asked for, never skipped.
run unknown '{}'
in_order "$work/unknown.out" 'popup: ConsentForm' "$granted" 'screen: LobbyScreen'
echo "consent-headless: ok"
