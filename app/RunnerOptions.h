#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace stopgo::app {

// The stopgo command line. Flags take their value as the next argument or after '='
// (`--frames 120`, `--frames=120`).
struct RunnerOptions {
    static constexpr int kMinFrameRate = 1;
    static constexpr int kMaxFrameRate = 1000;

    bool headless = false;              // null backend, fixed 1/60 s step
    std::optional<std::int64_t> frames; // stop after this many frames (> 0)
    std::filesystem::path dataDir;      // empty: DefaultDataDir()
    std::optional<std::uint64_t> seed;  // unset: a fresh seed, printed at start-up
    bool fixedStep = false;             // the window steps 1/60 s too, for replays and screenshots
    std::filesystem::path screenshot;   // PNG of the last drawn frame; empty: none
    std::filesystem::path script;       // actions replayed on given frames (ScriptRunner); empty: none
    bool verbose = false;               // keep the log on even where the game switches it off
    std::string scene;                  // a developer scene to run instead of the game; empty: the game
    bool stats = false;                 // print frames per second, draw calls and triangles each second
    bool autoplay = false;              // the autoplayer plays levels after start-up, then the run ends
    int levels = 5;                     // how many levels the autoplayer plays (> 0)
    std::optional<std::int64_t> now; // the game clock's local start (Unix seconds); unset: the system clock
    int frameRate = 60;                 // simulated frames a second headless (and with --fixed-step)
    bool help = false;

    // Reads the arguments after the program name. nullopt, with a one-line reason in error, for an
    // unknown flag, a missing value or a value that is not a number in range.
    static std::optional<RunnerOptions> Parse(std::span<const std::string_view> args, std::string& error);
    static std::string_view Usage();
    // $XDG_DATA_HOME/stopgo (when set and absolute), else $HOME/.local/share/stopgo; either may be null.
    static std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);
};

} // namespace stopgo::app
