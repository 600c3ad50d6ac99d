/*
 * Checks that RunnerOptions::Parse takes a flag's value either as the next argument or after an
 * equals sign, and turns a malformed flag into an empty result plus an error text.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stopgo::app {
namespace {

TEST(RunnerOptions, ReadsTheSceneAndStatsFlags) {
    std::string error;
    std::vector<std::string_view> args{"--scene", "render-test", "--stats"};
    auto options = RunnerOptions::Parse(args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->scene, "render-test");
    EXPECT_TRUE(options->stats);

    args = {"--scene=render-test"};
    options = RunnerOptions::Parse(args, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->scene, "render-test");
    EXPECT_FALSE(options->stats);

    // The error is cleared before each parse, so a text left by the previous bad list cannot
    // satisfy the second check.
    for (std::vector<std::string_view> bad :
         {std::vector<std::string_view>{"--scene"}, std::vector<std::string_view>{"--scene="},
          std::vector<std::string_view>{"--stats=yes"}}) {
        error.clear();
        EXPECT_FALSE(RunnerOptions::Parse(bad, error)) << bad.front();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace stopgo::app
