# make play: install, build the game alone in the release tree and start it (window with a display, headless demo
#            without); the tests and benchmarks are built by make test and make bench.
# make test: install, build release and asan trees and run every ctest test in both.
# make bench: run the benchmarks and check their budgets.
JOBS ?= $(shell nproc)

.PHONY: deps game release asan fuzz play test bench clean

deps:
	@bash scripts/install-deps

game: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target stopgo

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

play: game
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
