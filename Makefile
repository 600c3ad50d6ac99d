# make play: install, build the release tree and start the game (window with a display, headless demo without).
# make test: install, build release and asan trees and run every ctest test in both.
# make bench: run the benchmarks and check their budgets.
JOBS ?= $(shell nproc)

.PHONY: deps release asan fuzz play test bench clean

deps:
	@bash scripts/install-deps

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

play: release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/release/app/stopgo $(ARGS); \
	else ./build/release/app/stopgo --headless --autoplay --levels 3 $(ARGS); fi

test: release asan fuzz
	ctest --preset release
	ctest --preset asan
	ctest --preset fuzz

bench: release
	@bash scripts/run-bench build/release

clean:
	rm -rf build
