/*
 * Checks the runner's command-line parsing: the defaults, each accepted flag, the refusals with
 * their messages, and the choice of data folder. The tests go through the local Parse helper,
 * which returns an empty optional when the arguments are refused and passes the reason out on
 * request.
 */
#include "app/RunnerOptions.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stopgo::app {
namespace {

// Parsing needs somewhere to write its reason; callers that pass no string get a throwaway one.
// The arguments are views, so the text behind them must outlive the call, as string literals do.
std::optional<RunnerOptions> Parse(std::vector<std::string_view> args, std::string* error = nullptr) {
    std::string ignored;
    return RunnerOptions::Parse(args, error ? *error : ignored);
}

TEST(RunnerOptions, NoFlagsMeansAWindowedRunWithDefaults) {
    auto options = Parse({});
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    // An unset optional, not a zero: the caller can tell that no frame limit or seed was given.
    EXPECT_FALSE(options->frames);
    EXPECT_FALSE(options->seed);
    EXPECT_TRUE(options->dataDir.empty());
    EXPECT_TRUE(options->screenshot.empty());
}

TEST(RunnerOptions, ReadsEveryFlagWithSeparateOrInlineValues) {
    // The seed is 2^64 - 1, the largest value 64 bits hold; the refusal cases below try the number
    // one above it.
    auto options = Parse({"--headless", "--frames", "120", "--seed=18446744073709551615", "--data-dir",
                          "/tmp/d", "--fixed-step", "--screenshot=shot.png", "--verbose", "--script",
                          "run.txt", "--scene=ui-test", "--now=2027-01-04T10:00", "--frame-rate", "144"});
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->seed, 18446744073709551615ull);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_TRUE(options->fixedStep);
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->script, "run.txt");
    EXPECT_EQ(options->scene, "ui-test");
    EXPECT_EQ(options->frameRate, 144);
    // The default of 60 differs from the 144 given above, so the flag must have been read.
    EXPECT_EQ(Parse({})->frameRate, 60);
    EXPECT_TRUE(options->verbose);
    // Compared with the clock's own local parsing, so the result does not depend on the machine's
    // time zone.
    EXPECT_EQ(options->now, stopgo::platform::Clock::ParseLocal("2027-01-04T10:00"));
    EXPECT_FALSE(options->help);
    EXPECT_TRUE(Parse({"-h"})->help);
}

TEST(RunnerOptions, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string_view> args;
        // Only a fragment of the message is matched, so the wording around it may change.
        std::string reasonPart;
    };
    // An absent value and an empty one are told apart: "--frames" alone needs a value, while
    // "--frames=" is refused as a number not above 0. "12x" shows that trailing characters are not
    // ignored, and 30 February that the date must exist.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "above 0"},
        {{"--frames", "-5"}, "above 0"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--frames="}, "above 0"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--data-dir="}, "needs a path"},
        {{"--screenshot"}, "needs a value"},
        {{"--script="}, "--script needs a path"},
        {{"--headless=yes"}, "takes no value"},
        {{"--now", "2027-02-30T10:00"}, "--now needs a local time"},
        {{"--frame-rate", "0"}, "from 1 to 1000"},
        {{"--frame-rate=2000"}, "'2000'"},
        {{"--frame-rate", "59.9"}, "--frame-rate"},
        {{"--window"}, "unknown option '--window'"},
        {{"120"}, "unknown option '120'"},
        {{"--headless", "--levels", "3"}, "--levels needs --autoplay"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.reasonPart;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << "got: " << error;
    }
}

TEST(RunnerOptions, DataFolderFollowsTheXdgRules) {
    EXPECT_EQ(RunnerOptions::DefaultDataDir("/x/data", "/home/u"), "/x/data/stopgo");
    // An unset, empty or relative first argument falls back to .local/share under the home folder;
    // only an absolute path is taken as given.
    EXPECT_EQ(RunnerOptions::DefaultDataDir(nullptr, "/home/u"), "/home/u/.local/share/stopgo");
    EXPECT_EQ(RunnerOptions::DefaultDataDir("", "/home/u"), "/home/u/.local/share/stopgo");
    EXPECT_EQ(RunnerOptions::DefaultDataDir("relative/data", "/home/u"), "/home/u/.local/share/stopgo");
    // With neither folder known there must still be some path; which one is left open.
    EXPECT_FALSE(RunnerOptions::DefaultDataDir(nullptr, nullptr).empty());
}

} // namespace
} // namespace stopgo::app
