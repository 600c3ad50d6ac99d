/*
 * Runs the save helper program four times on one temporary folder, so a run learns of the earlier
 * ones only through the files they left. The order of the runs matters, because coins, level and
 * version build up from one to the next.
 */
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct HelperRun {
    // Stays -1 when the helper could not be started.
    int exitCode = -1;
    std::string output;
};

// Runs the save helper on folder to its end; what it printed and how it ended.
HelperRun RunHelper(const std::filesystem::path& folder, const std::string& arguments) {
    // The quotes keep spaces from splitting the two paths; arguments is left unquoted so the shell
    // splits it into words.
    const std::string command =
        std::string("'") + STOPGO_SAVE_HELPER + "' '" + folder.string() + "' " + arguments;
    HelperRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    // The exit status means something only after a normal exit; any other ending gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(TwoProcessSaveTest, ChangeMadeAndQuitInOneProcessIsReadBackByTheNext) {
    stopgo::test::TemporaryFolder folder;
    const HelperRun first = RunHelper(folder.Path(), "play 25 2");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, "saved version=1\n");

    const HelperRun second = RunHelper(folder.Path(), "show");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output, "coins=25 level=2 version=1 owner=local-player\n");

    // The second start uploaded what it found; the quits saved twice more.
    const HelperRun third = RunHelper(folder.Path(), "play 5 1");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    // The line is printed before the run's own quit saves: the second run prints 1 and leaves 2,
    // the third leaves 3, and this one prints 3.
    const HelperRun fourth = RunHelper(folder.Path(), "show");
    ASSERT_EQ(fourth.exitCode, 0) << fourth.output;
    EXPECT_EQ(fourth.output, "coins=30 level=3 version=3 owner=local-player\n");
}

} // namespace
