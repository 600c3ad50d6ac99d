/*
 * Checks that the null services answer inside the call itself: each callback has run by the time
 * the call returns, so the tests wait for nothing. Sign-in calls back without raising the
 * authenticated event or yielding a user, while cloud saves and achievements report false.
 */
#include "frame/platformservices/NullAchievementsService.h"
#include "frame/platformservices/NullAuthService.h"
#include "frame/platformservices/NullCloudSaveService.h"

#include <gtest/gtest.h>

#include <optional>

using namespace stopgo::frame;

TEST(NullPlatformServices, SignInCallsBackAtOnceAndSignsNobodyIn) {
    NullAuthService auth;
    int raised = 0;
    auto sub = auth.OnAuthenticated([&] { ++raised; });
    int callbacks = 0;
    auth.Authenticate([&] { ++callbacks; });
    auth.ManuallyAuthenticate([&] { ++callbacks; });
    // A null callback has to be accepted, and the count below stays at the two real ones.
    auth.Authenticate(nullptr);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(auth.IsAuthenticated());
    EXPECT_EQ(auth.GetUserId(), "");
    EXPECT_EQ(auth.GetUserDisplayName(), "");
}

TEST(NullPlatformServices, CloudAndAchievementsReportFailureAtOnce) {
    NullCloudSaveService cloud;
    std::optional<bool> loaded, saved, deleted, unlocked, progressed;
    // Starts true so that false can only come from the load callback; an empty optional likewise
    // does not equal false, so a callback that was never run fails the checks.
    bool hadData = true;
    cloud.Load("player_data", [&](bool ok, IPlatformCloudSaveService::Bytes data) {
        loaded = ok;
        hadData = !data.empty();
    });
    cloud.Save("player_data", {1, 2, 3}, [&](bool ok) { saved = ok; });
    cloud.Delete("player_data", [&](bool ok) { deleted = ok; });
    NullAchievementsService achievements;
    achievements.UnlockAchievement("first_win", [&](bool ok) { unlocked = ok; });
    achievements.UpdateAchievementProgress("coins", 5, 10, [&](bool ok) { progressed = ok; });
    EXPECT_EQ(loaded, false);
    EXPECT_FALSE(hadData);
    EXPECT_EQ(saved, false);
    EXPECT_EQ(deleted, false);
    EXPECT_EQ(unlocked, false);
    EXPECT_EQ(progressed, false);
}
