#!/usr/bin/env bash
# make play builds the game alone: its build step names the stopgo target, and nothing in it builds
# the whole tree (the tests and benchmarks wait for make test and make bench).
#     make-play.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
commands=$(make -n -s -C "$source_dir" play ARGS=--help 2>&1)
builds=$(printf '%s\n' "$commands" | grep -E 'cmake --build' || true)
if [ -z "$builds" ]; then
  echo "make-play: no build step in 'make play':" >&2
  printf '%s\n' "$commands" >&2
  exit 1
fi
if printf '%s\n' "$builds" | grep -vq -- '--target stopgo'; then
  echo "make-play: 'make play' builds more than the game:" >&2
  printf '%s\n' "$builds" >&2
  exit 1
fi
