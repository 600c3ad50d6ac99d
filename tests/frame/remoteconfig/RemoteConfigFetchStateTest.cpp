/*
 * Checks that completing the fetch reaches the remaining subscribers when one of them throws, and
 * that the exception's text is logged as one error. The state is static and shared by the whole
 * process.
 */
#include "frame/remoteconfig/RemoteConfigFetchState.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo;
using frame::RemoteConfigFetchState;

TEST(RemoteConfigFetchState, ASubscriberThatThrowsIsLoggedAndTheOthersAreStillTold) {
    std::vector<std::string> errors;
    platform::Log::SetSink([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    bool completedWhenTold = false;
    // Subscribed ahead of the reader, so that with callbacks run in order the throw comes before
    // the reader's turn.
    auto failing =
        RemoteConfigFetchState::SubscribeFetchCompleted([] { throw std::runtime_error("bad reader"); });
    auto reader = RemoteConfigFetchState::SubscribeFetchCompleted(
        [&] { completedWhenTold = RemoteConfigFetchState::IsRemoteConfigFetchCompleted(); });
    RemoteConfigFetchState::CompleteFetch();
    // True only if the reader was called and the completed flag was already set by then.
    EXPECT_TRUE(completedWhenTold);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad reader"), std::string::npos);
    EXPECT_FALSE(RemoteConfigFetchState::IsRemoteConfigFetchFailed());
}
