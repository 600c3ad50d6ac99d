# Shared by the window tests: sourced after setting WINDOW_TEST (the test's name, for messages).
# Each test runs the game under a virtual X server with Mesa's software renderer and no sound card,
# so the picture is the same everywhere, and exits 77 (skipped) when xvfb-run is missing.

window_test_fail() {
  echo "$WINDOW_TEST: $*" >&2
  exit 1
}

window_test_require_xvfb() {
  command -v xvfb-run >/dev/null 2>&1 || { echo "$WINDOW_TEST: no xvfb-run, skipped"; exit 77; }
}

# window_test_returning_player DATA: makes DATA the data folder of a player who accepted the
# privacy terms before and plays where no consent form is needed, so the game goes straight to the
# lobby and the tests' frame numbers hold.
window_test_returning_player() {
  mkdir -p "$1"
  printf '{"cons":"1","constpver":"1.0"}' >"$1/prefs.json"
  printf '{"consent":{"region":"us"}}' >"$1/dev_settings.json"
}

# window_test_run SIZE COMMAND...: runs COMMAND in a virtual screen of SIZE (540x960) pixels.
window_test_run() {
  local size=$1
  shift
  # No real display or sound card may leak in.
  env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 ${size}x24" "$@"
}

# window_test_play SIZE OUTPUT COMMAND...: runs COMMAND as window_test_run does, writes what it
# prints to OUTPUT and shows it, and fails unless the run ended well and opened a window.
window_test_play() {
  local size=$1 output=$2
  shift 2
  window_test_run "$size" "$@" >"$output"
  local status=$?
  cat "$output"
  [ "$status" -eq 0 ] || window_test_fail "stopgo exited with $status"
  grep -q '^startup: mode=window ' "$output" || window_test_fail "no window was opened"
}

# window_test_against_reference COMPARE SHOT REFERENCE [COMPARE OPTIONS...]: compares SHOT with
# REFERENCE (writing SHOT-diff.png). With STOPGO_UPDATE_REFERENCE=1 in the environment it accepts
# SHOT as the new REFERENCE instead, after the checks of the options that need no reference
# (text boxes). To accept a deliberate change, look at SHOT and SHOT-diff.png, then run the test with
#     STOPGO_UPDATE_REFERENCE=1 ctest --test-dir build/release -R <test>
window_test_against_reference() {
  local compare=$1 shot=$2 reference=$3
  shift 3
  if [ "${STOPGO_UPDATE_REFERENCE:-}" = 1 ]; then
    local texts=() next=
    for option in "$@"; do
      if [ -n "$next" ]; then
        texts+=(--text "$option")
        next=
      elif [ "$option" = --text ]; then
        next=1
      fi
    done
    "$compare" "$shot" "$shot" "${texts[@]}" || exit 1
    cp "$shot" "$reference"
    echo "$WINDOW_TEST: reference $reference updated from $shot"
    exit 0
  fi
  [ -f "$reference" ] ||
    window_test_fail "no reference picture $reference; look at $shot and accept it with STOPGO_UPDATE_REFERENCE=1"
  "$compare" "$shot" "$reference" "$@" --diff "${shot%.png}-diff.png"
}
