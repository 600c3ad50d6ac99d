/*
 * Turns the command line into a RunnerOptions value, and supplies the usage text and the default
 * data folder. Parse walks the arguments once from left to right, takes a value either from
 * --flag=value or from the next argument, and stops at the first bad one with error filled and no
 * result. A flag given twice keeps its later value. The rule that ties two flags together is
 * checked after the loop, so their order does not matter.
 */
#include "app/RunnerOptions.h"

#include "platform/core/Clock.h"

#include <charconv>

namespace stopgo::app {

namespace {

// Accepts a text only when the whole of it is a number that fits T. "12x" stops at the x and is
// refused, as are an empty text, " 5" and "+5", which from_chars does not skip or read. It takes a
// minus only for signed types, so "-1" fails as a seed.
template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<RunnerOptions> RunnerOptions::Parse(std::span<const std::string_view> args,
                                                  std::string& error) {
    RunnerOptions options;
    // Needed because options.levels has a default: --levels 5 would look the same as no --levels
    // at all.
    bool levelsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' only, so --script=a=b.txt gives the path a=b.txt. In "--frames="
        // the value is present but empty, and the flag's own check then refuses it.
        if (const auto eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Taking the next argument moves i on, so the loop does not read it again as a flag; call
        // this once per flag. The next argument is taken whatever it looks like: in "--frames
        // --stats" the text "--stats" becomes the value and fails as a number.
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            error = std::string(flag) + " needs a value";
            return std::nullopt;
        };
        // Refuses forms such as --headless=1, so that --headless=0 cannot switch on what it seems
        // to switch off.
        auto noValue = [&] {
            if (inlineValue) {
                error = std::string(flag) + " takes no value";
            }
            return !inlineValue;
        };

        if (flag == "--headless" || flag == "--fixed-step" || flag == "--verbose" || flag == "--stats" ||
            flag == "--autoplay" || flag == "--help" || flag == "-h") {
            if (!noValue()) {
                return std::nullopt;
            }
            // Picks the field to set by reference. The last branch stands for --help and -h, as
            // the condition above lets no other name through; a new plain flag has to be added in
            // both places.
            bool& target = flag == "--headless"     ? options.headless
                           : flag == "--fixed-step" ? options.fixedStep
                           : flag == "--verbose"    ? options.verbose
                           : flag == "--stats"      ? options.stats
                           : flag == "--autoplay"   ? options.autoplay
                                                    : options.help;
            target = true;
        } else if (flag == "--frames") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // Zero is refused, so a limit that is set means at least one frame. Without the flag
            // the optional stays empty and the runner has no limit.
            auto frames = ParseNumber<std::int64_t>(*text);
            if (!frames || *frames <= 0) {
                error = "--frames needs a whole number above 0, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (flag == "--levels") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // Parsed as int, so 3000000000 is out of range where int has 32 bits and gets the same
            // message as a text that is no number.
            auto levels = ParseNumber<int>(*text);
            if (!levels || *levels <= 0) {
                error = "--levels needs a whole number above 0, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.levels = *levels;
            levelsGiven = true;
        } else if (flag == "--frame-rate") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // Both bounds are allowed, and the message is built from the same constants as the
            // test, so the two cannot drift apart.
            auto rate = ParseNumber<int>(*text);
            if (!rate || *rate < kMinFrameRate || *rate > kMaxFrameRate) {
                error = "--frame-rate needs a whole number from " + std::to_string(kMinFrameRate) + " to " +
                        std::to_string(kMaxFrameRate) + ", not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.frameRate = *rate;
        } else if (flag == "--seed") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // Stored as an optional because 0 is a valid seed; an empty one makes the runner draw
            // a fresh seed.
            auto seed = ParseNumber<std::uint64_t>(*text);
            if (!seed) {
                error = "--seed needs a whole number from 0 to 2^64-1, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (flag == "--now") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // A text that cannot be read leaves the field empty, which the runner would take as no
            // --now at all, so it is turned into an error here.
            options.now = platform::Clock::ParseLocal(*text);
            if (!options.now) {
                error = "--now needs a local time yyyy-MM-ddTHH:mm[:ss], not '" + std::string(*text) + "'";
                return std::nullopt;
            }
        } else if (flag == "--scene") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // The runner reads an empty name as "run the game", so --scene= would start the wrong
            // thing without a word. Whether the name is a known scene is checked later, in
            // GameRunner::Run.
            if (text->empty()) {
                error = "--scene needs a scene name";
                return std::nullopt;
            }
            options.scene = std::string(*text);
        } else if (flag == "--data-dir" || flag == "--screenshot" || flag == "--script") {
            auto text = value();
            if (!text) {
                return std::nullopt;
            }
            // An empty path means "not given" to the runner, so without this test --screenshot=
            // would be dropped silently.
            if (text->empty()) {
                error = std::string(flag) + " needs a path";
                return std::nullopt;
            }
            (flag == "--data-dir"     ? options.dataDir
             : flag == "--screenshot" ? options.screenshot
                                      : options.script) = std::filesystem::path(*text);
        } else {
            // Quotes args[i] and not flag, so the message shows the argument as typed, with its
            // "=value" part.
            error = "unknown option '" + std::string(args[i]) + "'";
            return std::nullopt;
        }
    }
    if (levelsGiven && !options.autoplay) {
        error = "--levels needs --autoplay (it says how many levels the autoplayer plays)";
        return std::nullopt;
    }
    return options;
}

// The view points to a string literal, which lives as long as the program. The defaults are typed
// into the text, so they have to be changed here along with the options.
std::string_view RunnerOptions::Usage() {
    return "usage: stopgo [options]\n"
           "  --headless         run without a window (also when there is no display)\n"
           "  --frames N         stop after N frames\n"
           "  --data-dir DIR     where preferences and saves live (default $XDG_DATA_HOME/stopgo\n"
           "                     or ~/.local/share/stopgo)\n"
           "  --seed N           seed of the game's random source, to replay a run\n"
           "  --fixed-step       step the window by 1/60 s per frame, as headless does\n"
           "  --frame-rate N     simulated frames a second, headless or with --fixed-step (default 60)\n"
           "  --screenshot FILE  write the last drawn frame to FILE as PNG (needs a window)\n"
           "  --script FILE      replay the file's lines '<frame> press|release|play', '<frame> tap\n"
           "                     <ui path>' and '<frame> screenshot <file>' on those frames\n"
           "  --now TIME         start the game's clock at local TIME (yyyy-MM-ddTHH:mm[:ss])\n"
           "  --scene NAME       run a developer scene instead of the game (render-test, ui-test)\n"
           "  --stats            print frames per second, draw calls and triangles each second\n"
           "  --autoplay         play levels automatically after start-up, then stop\n"
           "  --levels N         how many levels --autoplay plays (default 5)\n"
           "  --verbose          keep the log on\n"
           "  --help             show this text\n";
}

// Either pointer may be null, as getenv returns for an unset variable. "/x" with home "/home/u"
// gives /x/stopgo; "x" is relative, so home decides and the result is /home/u/.local/share/stopgo.
std::filesystem::path RunnerOptions::DefaultDataDir(const char* xdgDataHome, const char* home) {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "stopgo";
    }
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "stopgo";
    }
    // With neither variable usable, the folder is relative to the working directory, so runs
    // started from different places do not share saves.
    return std::filesystem::path("stopgo-data");
}

} // namespace stopgo::app
