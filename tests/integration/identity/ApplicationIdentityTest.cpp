/*
 * Requests the application identity and checks retries, time-outs, the folded failure message and
 * the install id kept on disk. The first test installs a fake identity that fails each request;
 * the others go through the desktop provider, which developer settings can make fail, stay silent
 * or answer late. Each request runs as a routine on a headless game that is stepped until the
 * outcome is marked done.
 */
#include "integration/identity/ApplicationIdentity.h"
#include "integration/identity/PlatformIdentity.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/identity/AppIdProvider.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace stopgo;
using namespace stopgo::integration::Tarvelo::Application::Identity;

namespace {
// Fails every request on the next frame with "no id <n>".
class FailingIdentity final : public IApplicationIdentity {
public:
    // Points to a counter in the test, because the identity itself is handed over to
    // ApplicationIdentity. The counter must outlive it.
    int* requests;
    explicit FailingIdentity(int* counter) : requests(counter) {}
    platform::Routine RequestAsync(double, integration::Tarvelo::Common::CancellationToken,
                                   IdentityResult* result) override {
        // The count goes up when the request is made, not when the routine runs, and the number is
        // passed by value so each failure keeps its own.
        return Fail(++*requests, result);
    }
    static platform::Routine Fail(int n, IdentityResult* result) {
        co_await platform::NextFrame{};
        *result = IdentityResult(std::string(), false, "no id " + std::to_string(n));
    }
};

// Starts as a failure with its own message, so a request that never finishes cannot pass for a
// success or for one of the expected failures.
struct Outcome {
    IdentityResult result{std::string(), false, "not finished"};
    bool done = false;
};

// Takes the options by value so they live in the coroutine frame for as long as the request runs.
// The outcome is only pointed to, and the caller has to keep it alive.
platform::Routine Request(Options options, Outcome* outcome) {
    platform::Routine request = ApplicationIdentity::RequestAsync(std::move(options), &outcome->result);
    co_await request;
    outcome->done = true;
}

// Runs one request to its end in game (at most 30 s of frames).
IdentityResult RunRequest(test::HeadlessGame& game, Options options) {
    Outcome outcome;
    // Declared after the outcome and so destroyed before it, which matters because the running
    // routine writes through a pointer to it.
    platform::RoutineRunner runner("test");
    runner.Start(Request(std::move(options), &outcome));
    // 1800 frames at 60 a second are the 30 seconds. This is an EXPECT because ASSERT cannot be
    // used in a function that returns a value; on failure the result is still "not finished".
    EXPECT_TRUE(game.RunUntil([&] { return outcome.done; }, 1800));
    return outcome.result;
}
} // namespace

// The number of attempts is max(0, retries) + 1: a retry count of -1 or 0 gives one attempt, 1
// gives two and 3 gives four. Each attempt adds one numbered line to the message.
TEST(ApplicationIdentityTest, MakesMaxOfZeroAndRetriesPlusOneAttemptsAndFoldsTheMessages) {
    struct Case {
        int retryAttempts;
        int attempts;
        const char* message;
    };
    const Case cases[] = {
        {-1, 1,
         "[ApplicationIdentity]: Failed to request application identity after 1 attempts:\n\n(1) no id 1"},
        {0, 1,
         "[ApplicationIdentity]: Failed to request application identity after 1 attempts:\n\n(1) no id 1"},
        {1, 2,
         "[ApplicationIdentity]: Failed to request application identity after 2 attempts:\n\n(1) no id "
         "1\n(2) no id 2"},
        {3, 4,
         "[ApplicationIdentity]: Failed to request application identity after 4 attempts:\n\n(1) no id "
         "1\n(2) no id "
         "2\n(3) no id 3\n(4) no id 4"},
    };
    for (const Case& c : cases) {
        test::HeadlessGame game;
        int requests = 0;
        ApplicationIdentity::SetIdentity(std::make_unique<FailingIdentity>(&requests));
        int completed = 0;
        auto watch = ApplicationIdentity::Completed().Add([&](const IdentityResult&) { ++completed; });
        const IdentityResult result = RunRequest(game, Options(1.0, {}, 0.1, c.retryAttempts));
        EXPECT_EQ(requests, c.attempts) << c.retryAttempts;
        EXPECT_FALSE(result.IsSuccess());
        EXPECT_EQ(result.Result(), "");
        EXPECT_EQ(result.Message(), c.message);
        // The completed event is raised once for the whole request, even when four attempts were
        // made.
        EXPECT_EQ(completed, 1);
    }
}

TEST(ApplicationIdentityTest, DesktopAnswersTheInstallIdKeptInTheDataFolderWithoutLoggingIt) {
    test::HeadlessGame game;
    test::LogCapture log;
    const IdentityResult first = RunRequest(game, Options());
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_EQ(first.Result().size(), 32u);
    EXPECT_EQ(platform::AtomicFile::Read(game.DataDir() / platform::AppIdProvider::kFileName),
              first.Result());
    // The id must not appear inside any captured line, so the capture has to exist before the
    // first request is run.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find(first.Result()), std::string::npos) << line;
    }
    // A later run on the same data folder is the same install.
    platform::AppIdProvider::Open(game.DataDir());
    EXPECT_EQ(RunRequest(game, Options()).Result(), first.Result());
}

TEST(ApplicationIdentityTest, ProviderFailuresBecomeFailedResults) {
    struct Case {
        const char* key;
        platform::Json value;
        const char* message;
    };
    const Case cases[] = {
        {"fail", true, "(1) Null"},                    // an error without a message
        {"emptyId", true, "(1) Empty application id"}, // fails at once, not by time-out
        {"neverAnswer", true, "(1) Timeout (0.5s)"},
    };
    for (const Case& c : cases) {
        test::HeadlessGame game;
        // The override is set after the game is built and before the request starts, so it is in
        // force for the single attempt made here.
        platform::DevSettings::SetOverride("identity", c.key, c.value);
        const std::int64_t start = game.Frames();
        const IdentityResult result = RunRequest(game, Options(0.5, {}, 0.1, 0));
        EXPECT_FALSE(result.IsSuccess()) << c.key;
        EXPECT_NE(result.Message().find(c.message), std::string::npos) << result.Message();
        // At 60 frames a second the 0.5 second time-out lasts 30 frames, so finishing in under 20
        // shows that the empty id itself ended the attempt.
        if (std::string(c.key) == "emptyId") {
            EXPECT_LT(game.Frames() - start, 20) << "an empty id must not wait out the time-out";
        }
        // Without this the next case would run with the previous failure still switched on.
        platform::DevSettings::ClearOverrides();
    }
}

TEST(ApplicationIdentityTest, ALateAnswerToATimedOutAttemptNeverCompletesTheNextOne) {
    // Each answer takes 24 frames against a 12-frame time-out: attempt 1's late answer lands inside
    // attempt 2's window, and attempt 2's own answer after it.
    test::HeadlessGame game;
    platform::DevSettings::SetOverride("identity", "latencyFrames", 24);
    const IdentityResult result = RunRequest(game, Options(0.2, {}, 0.1, 1));
    // Were the late answer taken for attempt 2, the request would succeed. A failure that lists
    // two time-outs shows that neither attempt accepted an answer.
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_NE(result.Message().find("(1) Timeout (0.2s)\n(2) Timeout (0.2s)"), std::string::npos)
        << result.Message();
}
