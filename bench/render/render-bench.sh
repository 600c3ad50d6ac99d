#!/usr/bin/env bash
# The window's drawing cost on the render-test scene, under a virtual X server with Mesa's software
# renderer at 540x960 (not a ctest: timings belong to benchmarks):
#   - frame_ms: the busy time of a frame (step, draw and present, before the pacer's sleep), and the
#     paced frames per second, over 600 fixed steps;
#   - draws_max / triangles_max: the most draw calls and triangles any of those frames made;
#   - BM_SkinShop frame_ms / draws / triangles: the same for the game with the skin shop open (its
#     grid of 3D previews and the large one), over the last whole second of the run;
#   - cold_start_ms: process start to the first drawn frame, the median of five starts with Mesa's
#     shader cache warm (a first start after installing also compiles every shader: reported once
#     as cold_start_empty_cache_ms, without a budget).
# Prints Google Benchmark JSON (BM_RenderTestScene and BM_SkinShop, with those counters) on stdout,
# so scripts/run-bench can read it like a bench_* program's; progress goes to stderr.
#     render-bench.sh STOPGO [FRAMES]
# Exits 77 when xvfb-run is missing.
set -euo pipefail
stopgo=${1:?usage: render-bench.sh STOPGO [FRAMES]}
frames=${2:-600}
command -v xvfb-run >/dev/null 2>&1 || { echo "render-bench: no xvfb-run, skipped" >&2; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of FRAMES frames in a fresh virtual display, with Mesa's shader cache in $work/cache; its
# output in $work/out.
run() {
  env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DIR="$work/cache" \
    xvfb-run -a -s "-screen 0 720x1280x24" \
    "$stopgo" --scene render-test --fixed-step --seed 1 --data-dir "$work/data" --stats --frames "$1" \
    >"$work/out" 2>/dev/null
}
# The number after "key=" (or after "after") in the line of $work/out that matches pattern.
value() {
  grep -E "$1" "$work/out" | tail -n 1 | sed -E "s/.*$2[= ]([0-9.]+).*/\1/"
}

echo "render-bench: start with an empty shader cache" >&2
run 2
empty_cache=$(value 'first frame shown' after)

echo "render-bench: five warm starts" >&2
starts=()
for _ in 1 2 3 4 5; do
  run 2
  starts+=("$(value 'first frame shown' after)")
done
cold_start=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)

echo "render-bench: $frames frames" >&2
run "$frames"
summary='^stats: run frames='
frame_ms=$(value "$summary" frame_ms)
fps=$(value "$summary" fps)
draws=$(value "$summary" draws_max)
triangles=$(value "$summary" triangles_max)

echo "render-bench: the skin shop, $frames frames" >&2
echo "100 tap SkinShopTab" >"$work/shop.txt"
# A returning player who needs no consent form, so the lobby (and its SKINS tab) comes up at once.
mkdir -p "$work/shopdata"
printf '{"cons":"1","constpver":"1.0"}' >"$work/shopdata/prefs.json"
printf '{"consent":{"region":"us"}}' >"$work/shopdata/dev_settings.json"
env -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DIR="$work/cache" \
  xvfb-run -a -s "-screen 0 720x1280x24" \
  "$stopgo" --fixed-step --seed 1 --data-dir "$work/shopdata" --stats --frames "$frames" --script "$work/shop.txt" \
  >"$work/out" 2>/dev/null
grep -q '^screen: SkinShopScreen$' "$work/out" || { echo "render-bench: the shop did not open" >&2; exit 1; }
shop_line='^stats: fps='
shop_ms=$(value "$shop_line" frame_ms)
shop_draws=$(value "$shop_line" draws)
shop_triangles=$(value "$shop_line" triangles)

echo "render-bench: frame ${frame_ms} ms (${fps} fps paced), at most ${draws} draw calls and ${triangles} triangles;" \
  "first frame after ${cold_start} ms (${empty_cache} ms with an empty shader cache)" >&2
cat <<JSON
{
  "context": {"executable": "render-bench.sh", "scene": "render-test", "size": "540x960", "frames": $frames},
  "benchmarks": [
    {
      "name": "BM_RenderTestScene", "run_name": "BM_RenderTestScene", "run_type": "iteration",
      "repetitions": 1, "repetition_index": 0, "threads": 1, "iterations": $frames,
      "real_time": $(awk "BEGIN { print $frame_ms * 1000 }"), "cpu_time": $(awk "BEGIN { print $frame_ms * 1000 }"),
      "time_unit": "us",
      "frame_ms": $frame_ms, "fps": $fps, "draws_max": $draws, "triangles_max": $triangles,
      "cold_start_ms": $cold_start, "cold_start_empty_cache_ms": $empty_cache
    },
    {
      "name": "BM_SkinShop", "run_name": "BM_SkinShop", "run_type": "iteration",
      "repetitions": 1, "repetition_index": 0, "threads": 1, "iterations": 60,
      "real_time": $(awk "BEGIN { print $shop_ms * 1000 }"), "cpu_time": $(awk "BEGIN { print $shop_ms * 1000 }"),
      "time_unit": "us",
      "frame_ms": $shop_ms, "draws": $shop_draws, "triangles": $shop_triangles
    }
  ]
}
JSON
