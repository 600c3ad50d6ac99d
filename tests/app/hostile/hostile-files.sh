#!/usr/bin/env bash
# The real program against hostile data folders, flags and scripts: every run ends on its own, well
# within its time, with the line that says what happened and the exit code that goes with it.
#     hostile-files.sh STOPGO
set -uo pipefail
stopgo=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# run NAME EXPECTED_CODE EXPECTED_LINE_REGEX ARGS... : one run under a time limit.
run() {
  local name=$1 code=$2 line=$3
  shift 3
  local output status
  output=$(timeout 60 "$stopgo" "$@" 2>"$work/$name.err")
  status=$?
  if [ "$status" -eq 124 ]; then
    echo "hostile-files: $name: did not end within 60 s" >&2
    failures=$((failures + 1))
  elif [ "$status" -ne "$code" ]; then
    echo "hostile-files: $name: exit code $status, expected $code" >&2
    printf '%s\n' "$output" | grep -v '^screen:' | tail -n 5 >&2
    tail -n 3 "$work/$name.err" >&2
    failures=$((failures + 1))
  elif ! printf '%s\n' "$output" | grep -Eq -- "$line"; then
    echo "hostile-files: $name: no line matching '$line'" >&2
    printf '%s\n' "$output" | grep -v '^screen:' | tail -n 5 >&2
    failures=$((failures + 1))
  fi
}

fresh() { # a data folder that has played two levels
  local dir="$work/$1"
  mkdir -p "$dir"
  timeout 60 "$stopgo" --headless --autoplay --levels 2 --seed 1 --data-dir "$dir" >/dev/null 2>&1
  printf '%s' "$dir"
}

play=(--headless --autoplay --levels 1 --seed 1)

# Saves that cannot reach the disk are reported, and the run fails.
touch "$work/a-file"
run data-dir-is-a-file 1 '^save: failed ' "${play[@]}" --data-dir "$work/a-file"
if [ "$(id -u)" -ne 0 ]; then # root writes into read-only folders
  dir=$(fresh read-only)
  chmod a-w "$dir"
  run read-only-folder 1 '^save: failed ' "${play[@]}" --data-dir "$dir"
  chmod u+w "$dir"
fi

# Files that are not regular files are refused, not waited on or read for ever.
dir=$(fresh fifo)
rm "$dir/prefs.json" && mkfifo "$dir/prefs.json"
run prefs-fifo 0 '^level 3 ' "${play[@]}" --data-dir "$dir"
dir=$(fresh zero)
rm "$dir/prefs.json" && ln -s /dev/zero "$dir/prefs.json"
run prefs-dev-zero 0 '^level 3 ' "${play[@]}" --data-dir "$dir"
dir=$(fresh cloud-fifo)
rm "$dir/cloud/saves/player_data.bin" && mkfifo "$dir/cloud/saves/player_data.bin"
run cloud-fifo 0 '^autoplay: 1 of 1 levels complete$' "${play[@]}" --data-dir "$dir"

# A damaged record inside a readable prefs.json: the backup's record goes on (level 2 done there).
dir=$(fresh damaged-record)
cp "$dir/prefs.json" "$dir/prefs.json.bak"
rm -rf "$dir/cloud"
printf '{"PlayerDataKey":{}}' >"$dir/prefs.json"
run damaged-record 0 '^level 3 ' "${play[@]}" --data-dir "$dir"

# A level out of range is brought into it.
dir="$work/negative-level"
mkdir -p "$dir"
printf '{"PlayerDataKey":"{\\"Metadata\\":{},\\"CurrentLevel\\":-7}"}' >"$dir/prefs.json"
run negative-level 0 '^level 1 ' "${play[@]}" --data-dir "$dir"

# Developer settings nested 100,000 deep: refused with the defaults, no stack overflow.
dir="$work/deep"
mkdir -p "$dir"
python3 -c "print('{\"games\":' + '[' * 100000 + ']' * 100000 + '}')" >"$dir/dev_settings.json"
run deep-dev-settings 0 '^autoplay: 1 of 1 levels complete$' "${play[@]}" --data-dir "$dir"

# Waits the game keeps for ever end the headless run.
dir="$work/no-sign-in"
mkdir -p "$dir"
printf '{"games":{"neverAnswer":{"signIn":true}}}' >"$dir/dev_settings.json"
run sign-in-never-answers 1 '^startup: not finished \(waiting for platform sign-in\)$' "${play[@]}" --data-dir "$dir"

# A save conflict is answered by the autoplayer, keeping the copy with more progress.
conflict() { # a data folder whose cloud copy belongs to another device and is at level 7
  local dir
  dir=$(fresh "$1")
  python3 - "$dir/cloud/saves/player_data.bin" <<'PY'
import json, sys
record = json.load(open(sys.argv[1]))
record["Metadata"]["OwnerId"] = "another-device"
record["CurrentLevel"] = 6
open(sys.argv[1], "w").write(json.dumps(record, separators=(",", ":")))
PY
  printf '%s' "$dir"
}
run save-conflict-shown 0 '^popup: SaveConflictOverlay$' "${play[@]}" --data-dir "$(conflict conflict-1)"
run save-conflict-answered 0 '^level 7 ' "${play[@]}" --data-dir "$(conflict conflict-2)"

# Level files that cannot be built are passed over for the next one, with a status line.
assets_dir=${STOPGO_ASSETS_DIR:-$(dirname "$0")/../../../assets}
levels() { # a copy of the assets with lvl_001.json replaced by the given text
  local dir="$work/assets-$1"
  mkdir -p "$dir"
  cp -r "$assets_dir/." "$dir/"
  printf '%s' "$2" >"$dir/Levels/Normal/lvl_001.json"
  printf '%s' "$dir"
}
STOPGO_ASSETS_DIR=$(levels empty '') \
  run empty-level 0 '^level: level 1 cannot be built; trying level 2$' "${play[@]}" --data-dir "$work/levels-1"
STOPGO_ASSETS_DIR=$(levels bonus-type '{"levelId":1,"levelName":"lvl_001","levelType":1}') \
  run level-of-another-type 0 '^level 1 lvl_002: complete' "${play[@]}" --data-dir "$work/levels-2"
STOPGO_ASSETS_DIR=$(levels unknown-type '{"levelId":1,"levelName":"lvl_001","levelType":9}') \
  run level-of-no-type 0 '^level: level 1 cannot be built' "${play[@]}" --data-dir "$work/levels-3"

# Flags and scripts that cannot mean anything are refused.
run levels-without-autoplay 2 '' --headless --levels 3 --data-dir "$work/flags"
mkdir -p "$work/script-dir"
run script-is-a-folder 2 '' --headless --frames 5 --script "$work/script-dir" --data-dir "$work/flags"

if [ "$failures" -ne 0 ]; then
  echo "hostile-files: $failures run(s) failed" >&2
  exit 1
fi
echo "hostile-files: every run ended with its line"
