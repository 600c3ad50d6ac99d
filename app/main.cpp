/*
 * Resets static state before anything else runs, parses the arguments and hands the options to
 * GameRunner, whose result becomes the exit code. Bad arguments print the error and usage to
 * stderr and exit with 2; help goes to stdout with 0.
 */
#include "app/GameRunner.h"
#include "app/RunnerOptions.h"
#include "platform/core/StaticReset.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    stopgo::platform::StaticReset::ResetAll();

    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto options = stopgo::app::RunnerOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "stopgo: %s\n%s", error.c_str(),
                     std::string(stopgo::app::RunnerOptions::Usage()).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(std::string(stopgo::app::RunnerOptions::Usage()).c_str(), stdout);
        return 0;
    }
    return stopgo::app::GameRunner::Run(*options);
}
