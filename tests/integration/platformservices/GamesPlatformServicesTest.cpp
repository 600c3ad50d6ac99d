/*
 * Runs the sign-in, cloud save and achievement services against the local games plug-in, which
 * answers on later ticks and not inside the call. The helpers start an operation and tick until
 * its callback has come, while developer settings under "games" make chosen steps fail. Cloud and
 * achievement calls need a signed-in player; without one they fail inside the call and nothing is
 * queued. The last test resolves the same services from a dependency scope.
 */
#include "integration/platformservices/GamesPlatformServices.h"
#include "integration/platformservices/GamesPlatformAchievementsService.h"
#include "integration/platformservices/GamesPlatformAuthService.h"
#include "integration/platformservices/GamesPlatformCloudSaveService.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesPlatformSdk.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace stopgo;
using namespace stopgo::integration;
using platform::DevSettings;
using platform::GamesPlatformSdk;
using Bytes = frame::IPlatformCloudSaveService::Bytes;

namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class GamesPlatformServicesTest : public testing::Test {
protected:
    void SetUp() override {
        // Swallows log output, so the failures these tests provoke do not fill the test report.
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        // Settings and plug-in both work in this test's temporary folder, which keeps saved games
        // from reaching the next test.
        DevSettings::Load(folder.Path());
        GamesPlatformSdk::Open(folder.Path());
    }

    static void Set(std::string_view key, platform::Json value) {
        DevSettings::SetOverride("games", key, std::move(value));
    }

    // Runs the plug-in's frames until done() holds, at most 10; whether it did.
    static bool TickUntil(const std::function<bool()>& done) {
        // The condition is checked before each tick, so an answer that is already there costs no
        // frame.
        for (int frame = 0; frame < 10 && !done(); ++frame) {
            GamesPlatformSdk::Tick();
        }
        return done();
    }

    void SignIn() {
        bool done = false;
        auth.Authenticate([&] { done = true; });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(TickUntil([&] { return done; }));
        ASSERT_TRUE(auth.IsAuthenticated());
    }

    std::optional<bool> Saved(std::string_view text) {
        // Empty means that the callback never came, which is different from false, a save that
        // answered with failure. The load and delete helpers keep the same distinction.
        std::optional<bool> result;
        cloud.Save("player_data", BytesOf(text), [&](bool ok) { result = ok; });
        TickUntil([&] { return result.has_value(); });
        return result;
    }
    std::optional<std::pair<bool, Bytes>> Loaded() {
        std::optional<std::pair<bool, Bytes>> result;
        cloud.Load("player_data", [&](bool ok, Bytes data) { result.emplace(ok, std::move(data)); });
        TickUntil([&] { return result.has_value(); });
        return result;
    }
    std::optional<bool> Deleted() {
        std::optional<bool> result;
        cloud.Delete("player_data", [&](bool ok) { result = ok; });
        TickUntil([&] { return result.has_value(); });
        return result;
    }

    test::TemporaryFolder folder;
    // The plug-in is a single shared instance. The services below take it as an argument, so it
    // has to be declared before them.
    GamesPlatformSdk& sdk = GamesPlatformSdk::Instance();
    GamesPlatformAuthService auth{sdk};
    GamesPlatformCloudSaveService cloud{sdk};
    GamesPlatformAchievementsService achievements{sdk};
};

TEST_F(GamesPlatformServicesTest, SilentSignInSignsInRaisesTheEventThenCallsBack) {
    std::vector<std::string> order;
    auto subscription = auth.OnAuthenticated([&] { order.push_back("event"); });
    // The callback records whether the service already counts as signed in when it runs, which
    // checks the state as well as the order.
    auth.Authenticate([&] { order.push_back(auth.IsAuthenticated() ? "callback signed in" : "callback"); });
    EXPECT_TRUE(order.empty()); // the plug-in answers on a later frame
    ASSERT_TRUE(TickUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"event", "callback signed in"}));
    EXPECT_EQ(auth.GetUserId(), "local-player");
    EXPECT_EQ(auth.GetUserDisplayName(), "Player");
}

TEST_F(GamesPlatformServicesTest, FailedSignInStillCallsBackWithoutTheEvent) {
    struct Case {
        const char* key;
        bool manual;
    };
    for (const Case& c : {Case{"signedIn", false}, Case{"cancelManualSignIn", true}}) {
        SCOPED_TRACE(c.key);
        DevSettings::ClearOverrides();
        // The two switches cause a failure with opposite values: signedIn must be false,
        // cancelManualSignIn must be true.
        Set(c.key, std::string_view(c.key) == "signedIn" ? false : true);
        int events = 0;
        auto subscription = auth.OnAuthenticated([&] { ++events; });
        bool called = false;
        if (c.manual) {
            auth.ManuallyAuthenticate([&] { called = true; });
        } else {
            auth.Authenticate([&] { called = true; });
        }
        ASSERT_TRUE(TickUntil([&] { return called; }));
        EXPECT_FALSE(auth.IsAuthenticated());
        EXPECT_EQ(events, 0);
        EXPECT_EQ(auth.GetUserId(), "");
    }
    // A platform failure signs out a player who was signed in.
    DevSettings::ClearOverrides();
    // The player has to be signed in first; otherwise the final check would hold without the
    // failure having changed anything.
    SignIn();
    Set("fail", platform::Json{{"signIn", true}});
    bool called = false;
    auth.ManuallyAuthenticate([&] { called = true; });
    ASSERT_TRUE(TickUntil([&] { return called; }));
    EXPECT_FALSE(auth.IsAuthenticated());
}

TEST_F(GamesPlatformServicesTest, UserIdIsEmptyUntilThisServiceSawTheSignIn) {
    bool pluginSignedIn = false;
    // Signs in at the plug-in directly, past the auth service. The plug-in then knows the user id,
    // but the service still answers with an empty one because it never handled the sign-in itself.
    sdk.Authenticate(true, [&](platform::SignInStatus) { pluginSignedIn = true; });
    ASSERT_TRUE(TickUntil([&] { return pluginSignedIn; }));
    ASSERT_EQ(sdk.GetUserId(), "local-player");
    EXPECT_EQ(auth.GetUserId(), "");
    EXPECT_EQ(auth.GetUserDisplayName(), "Player"); // asked without a sign-in check
}

TEST_F(GamesPlatformServicesTest, ThrowingListenerDoesNotSwallowTheCallback) {
    // The exception must stop neither the caller's callback nor the sign-in: both checks below
    // have to hold although the listener threw.
    auto subscription = auth.OnAuthenticated([] { throw std::runtime_error("listener down"); });
    bool called = false;
    auth.Authenticate([&] { called = true; });
    ASSERT_TRUE(TickUntil([&] { return called; }));
    EXPECT_TRUE(auth.IsAuthenticated());
}

TEST_F(GamesPlatformServicesTest, AnswersAfterTheServiceIsGoneAreDropped) {
    // Needed for the load below: signed out, it would call back at once with a failure and set the
    // flag before the services are gone.
    SignIn();
    bool called = false;
    {
        // Both services are destroyed at the end of this block with their requests still
        // unanswered. The ticks after it give the plug-in time to answer, and those answers must
        // not reach the callbacks.
        GamesPlatformAuthService shortLived{sdk};
        GamesPlatformCloudSaveService shortCloud{sdk};
        shortLived.Authenticate([&] { called = true; });
        shortCloud.Load("player_data", [&](bool, Bytes) { called = true; });
    }
    for (int frame = 0; frame < 5; ++frame) {
        GamesPlatformSdk::Tick();
    }
    EXPECT_FALSE(called);
}

TEST_F(GamesPlatformServicesTest, CloudFailsAtOnceWhileNobodyIsSignedIn) {
    std::vector<bool> results;
    // Folds two checks into one value: it is false only if the load failed and also handed over no
    // bytes.
    cloud.Load("player_data", [&](bool ok, Bytes data) { results.push_back(ok || !data.empty()); });
    cloud.Save("player_data", BytesOf("x"), [&](bool ok) { results.push_back(ok); });
    cloud.Delete("player_data", [&](bool ok) { results.push_back(ok); });
    // A save without a callback must be accepted too. It adds no entry, so three results are
    // expected from four calls.
    cloud.Save("player_data", BytesOf("x"), nullptr);
    // No tick has run, so the three failures were delivered inside the calls themselves. The zero
    // below shows that no request was left waiting in the plug-in.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(GamesPlatformSdk::PendingAnswers(), 0u);
}

TEST_F(GamesPlatformServicesTest, SavedBytesLoadBackAndAMissingGameIsEmpty) {
    SignIn();
    auto loaded = Loaded();
    ASSERT_TRUE(loaded.has_value());
    // A missing game counts as a successful load with no bytes. Callers have to use the flag, not
    // the size, to tell it from a failed load.
    EXPECT_TRUE(loaded->first);
    EXPECT_TRUE(loaded->second.empty());

    EXPECT_EQ(Saved("{\"Coins\":5}"), true);
    loaded = Loaded();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->first);
    EXPECT_EQ(loaded->second, BytesOf("{\"Coins\":5}"));
}

TEST_F(GamesPlatformServicesTest, EachFailingStepFailsTheOperation) {
    SignIn();
    ASSERT_EQ(Saved("kept"), true);
    struct Case {
        const char* failing;
        // The expected result of each operation while one step fails. A failing open breaks all
        // three, while read affects only the load, commit only the save and delete only the
        // delete.
        bool load, save, remove;
    };
    for (const Case& c : {Case{"open", false, false, false}, Case{"read", false, true, true},
                          Case{"commit", true, false, true}, Case{"delete", true, true, false}}) {
        SCOPED_TRACE(c.failing);
        // Clears the previous case's failure, so just one step is broken at a time.
        DevSettings::ClearOverrides();
        Set("fail", platform::Json{{c.failing, true}});
        const auto loaded = Loaded();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->first, c.load);
        // A failed load must not hand over leftover bytes along with its failure.
        if (!loaded->first) {
            EXPECT_TRUE(loaded->second.empty());
        }
        EXPECT_EQ(Saved("kept"), c.save);
        // The delete's own result, not the open's; a successful one is undone for the next case.
        EXPECT_EQ(Deleted(), c.remove);
        DevSettings::ClearOverrides();
        // Runs with the failures off, so the next case starts from a game that exists whatever
        // this one did to it.
        ASSERT_EQ(Saved("kept"), true);
    }
}

TEST_F(GamesPlatformServicesTest, DeleteRemovesTheSavedGame) {
    SignIn();
    ASSERT_EQ(Saved("gone soon"), true);
    EXPECT_EQ(Deleted(), true);
    const auto loaded = Loaded();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->second.empty());
}

TEST_F(GamesPlatformServicesTest, AnotherDevicesCopyGivesWayToTheLastKnownGoodOne) {
    SignIn();
    ASSERT_EQ(Saved("this device"), true);
    // Plants a second copy under the same name, so the next load meets a conflict. The caller sees
    // an ordinary success with this device's bytes.
    ASSERT_TRUE(GamesPlatformSdk::PutConflictingCopy("player_data", BytesOf("other device")));
    auto loaded = Loaded();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->first);
    EXPECT_EQ(loaded->second, BytesOf("this device"));
}

TEST_F(GamesPlatformServicesTest, AchievementsFailAtOnceWhileSignedOut) {
    std::vector<bool> results;
    achievements.UnlockAchievement("ach_first", [&](bool ok) { results.push_back(ok); });
    achievements.UpdateAchievementProgress("ach_runner", 3, 10, [&](bool ok) { results.push_back(ok); });
    // Checked without a tick: both calls fail on the spot, and the plug-in has no record of the
    // achievement afterwards.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(GamesPlatformSdk::RecordedAchievement("ach_first").has_value());
}

TEST_F(GamesPlatformServicesTest, ProgressReportedNeverGoesDown) {
    SignIn();
    std::vector<bool> results;
    achievements.UnlockAchievement("ach_first", [&](bool ok) { results.push_back(ok); });
    achievements.UpdateAchievementProgress("ach_runner", 7, 10, [&](bool ok) { results.push_back(ok); });
    // Reports of 7, then 4, then 5 steps must leave 7 recorded. The lower report still answers
    // true, so callers do not have to treat it as an error.
    achievements.UpdateAchievementProgress("ach_runner", 4, 10, [&](bool ok) { results.push_back(ok); });
    achievements.UpdateAchievementProgress("ach_runner", 5, 10, nullptr);
    // The last update has no callback and leaves no trace in the results, so the wait also needs
    // the plug-in's queue to be empty.
    ASSERT_TRUE(TickUntil([&] { return results.size() == 3 && GamesPlatformSdk::PendingAnswers() == 0; }));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(GamesPlatformSdk::RecordedAchievement("ach_first")->unlocked);
    EXPECT_EQ(GamesPlatformSdk::RecordedAchievement("ach_runner")->steps, 7);
}

TEST_F(GamesPlatformServicesTest, RegisterMakesTheThreeServicesResolvableOverThePlugin) {
    platform::di::Scope root;
    GamesPlatformServices::Register(root);
    // The scope is built after registration and before the first Resolve.
    root.Build();
    auto& resolvedAuth = root.Resolve<frame::IPlatformAuthService>();
    // A pointer cast gives null for a wrong type, so each check fails cleanly if another class is
    // registered for the interface.
    EXPECT_NE(dynamic_cast<GamesPlatformAuthService*>(&resolvedAuth), nullptr);
    EXPECT_NE(dynamic_cast<GamesPlatformCloudSaveService*>(&root.Resolve<frame::IPlatformCloudSaveService>()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<GamesPlatformAchievementsService*>(&root.Resolve<frame::IPlatformAchievementsService>()),
        nullptr);
    bool called = false;
    // Signing in through the resolved service shows that it is connected to the same plug-in that
    // TickUntil drives.
    resolvedAuth.Authenticate([&] { called = true; });
    ASSERT_TRUE(TickUntil([&] { return called; }));
    EXPECT_TRUE(resolvedAuth.IsAuthenticated());
}

} // namespace
