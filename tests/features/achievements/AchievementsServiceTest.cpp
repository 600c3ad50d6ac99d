#include "features/achievements/AchievementsIds.h"
#include "features/achievements/AchievementsService.h"
#include "frame/platformservices/IPlatformAchievementsService.h"
#include "frame/platformservices/IPlatformAuthService.h"
#include "frame/records/PlayerData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/AchievementsStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using frame::Data::GameValues;
using frame::Data::Progress::AchievementEntry;

class StaticData final : public frame::IStaticDataService {
public:
    const frame::AchievementsStaticData& AchievementsStaticData() const override { return achievements; }
    void Load() override {}
    // Public, so the fixture can fill in the configurations directly.
    frame::AchievementsStaticData achievements;
};

class Auth final : public frame::IPlatformAuthService {
public:
    // The callback is dropped, so flipping signedIn notifies nobody; a test that wants the sign-in
    // handled calls Init itself.
    platform::Subscription OnAuthenticated(std::function<void()>) override { return {}; }
    bool IsAuthenticated() const override { return signedIn; }
    // Both sign-in calls answer at once and leave signedIn as it is.
    void Authenticate(std::function<void()> callback) override { callback(); }
    void ManuallyAuthenticate(std::function<void()> callback) override { callback(); }
    // No user id is given out while signed out, even though one is set.
    std::string GetUserId() const override { return signedIn ? userId : std::string(); }
    std::string GetUserDisplayName() const override { return "Player"; }
    bool signedIn = false;
    std::string userId = "player-1";
};

// Refuses at once while signed out, as the platform does; otherwise holds each answer until the test
// gives it.
class Platform final : public frame::IPlatformAchievementsService {
public:
    struct Call {
        std::string id;
        int progress = -1; // -1: an unlock
        std::function<void(bool)> callback;
    };
    explicit Platform(const Auth& auth) : _auth(auth) {}
    void UnlockAchievement(const std::string& id, std::function<void(bool)> callback) override {
        Answer({id, -1, std::move(callback)});
    }
    // The unnamed parameter is ignored, so only the current progress is recorded.
    void UpdateAchievementProgress(const std::string& id, int current, int,
                                   std::function<void(bool)> callback) override {
        Answer({id, current, std::move(callback)});
    }
    void AnswerAll(bool success) {
        // The held calls are taken out first, so a callback that submits again adds to an empty
        // list instead of changing the one being walked. Such a new call waits for the next
        // AnswerAll.
        auto pending = std::exchange(held, {});
        for (auto& call : pending) {
            call.callback(success);
        }
    }
    std::vector<Call> calls; // every submission, answered or not
    std::vector<Call> held;

private:
    void Answer(Call call) {
        // Recorded before the sign-in check, so refused submissions count too. The callback is
        // left out because it is moved into held or used up by the refusal.
        calls.push_back({call.id, call.progress, {}});
        if (!_auth.IsAuthenticated()) {
            // The refusal arrives while the service is still inside its own submit call, so the
            // service has to cope with an answer before that call returns.
            call.callback(false);
            return;
        }
        held.push_back(std::move(call));
    }
    const Auth& _auth;
};

frame::AchievementConfig Config(std::string_view id, bool incremental, int steps) {
    frame::AchievementConfig config;
    config.Id = std::string(id);
    // The prefix makes the platform id differ from the game's id, so sending the wrong one shows
    // up in the recorded calls.
    config.PlatformIds.AndroidId = "platform_" + std::string(id);
    config.IsIncremental = incremental;
    config.TargetSteps = steps;
    return config;
}

class AchievementsServiceTest : public ::testing::Test {
protected:
    // The service member is already built when this body runs, so it has to read the
    // configurations when it is used, not copy them on construction.
    AchievementsServiceTest() {
        GameValues::SetData(frame::Data::Progress::PlayerData{});
        auto& configs = data.achievements.Achievements;
        configs.push_back(Config(AchievementsIds::Complete_First_Level, false, 0));
        for (const auto& [id, steps] : {std::pair{AchievementsIds::Complete_Levels_5, 5},
                                       {AchievementsIds::Complete_Levels_10, 10},
                                       {AchievementsIds::Complete_Levels_25, 25},
                                       {AchievementsIds::Complete_Levels_50, 50},
                                       {AchievementsIds::Complete_Levels_100, 100},
                                       {AchievementsIds::Unlock_Skins_10, 10},
                                       {AchievementsIds::Unlock_Skins_45, 45}}) {
            configs.push_back(Config(id, true, steps));
        }
        // These are plain unlocks without steps, unlike the counters above.
        configs.push_back(Config(AchievementsIds::Unlock_First_Skin, false, 0));
        configs.push_back(Config(AchievementsIds::Use_Skin_Turtle, false, 0));
        configs.push_back(Config(AchievementsIds::Use_Skin_Knight, false, 0));
        // These tie the skin ids used in play to their achievements. Turtle and knight also have a
        // configuration above; nothing is added for the crab.
        data.achievements.TurtleSkin.Id = "turtle";
        data.achievements.KnightSkin.Id = "knight";
        data.achievements.CrabSkin.Id = "crab";
    }

    // Looks the entry up in the current record: in the guest's progress, or in the account with
    // the signed-in user's id. Null means the account or the entry doesn't exist. The pointer is
    // good only until an entry is added or the record is replaced, so ask again after either.
    const AchievementEntry* Entry(std::string_view id, bool guest) const {
        auto& progress = GameValues::AchievementsProgressData();
        const auto* account = &progress.GuestProgress;
        if (!guest) {
            account = nullptr;
            for (const auto& candidate : progress.AccountsProgress) {
                if (candidate.UserId == auth.userId) {
                    account = &candidate;
                }
            }
        }
        if (account == nullptr) {
            return nullptr;
        }
        for (const auto& entry : account->Achievements) {
            if (entry.Id == id) {
                return &entry;
            }
        }
        return nullptr;
    }

    // The order of these members matters: the platform keeps a reference to auth, and the service
    // is built from all three, so it comes last and is destroyed first.
    StaticData data;
    Auth auth;
    Platform platform{auth};
    AchievementsService service{data, auth, platform};
};

TEST_F(AchievementsServiceTest, SignedOutALevelGoesToTheGuestAndStaysUnsynced) {
    service.RecordNormalLevelCompleted();
    const auto* first = Entry(AchievementsIds::Complete_First_Level, true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsUnlocked);
    EXPECT_TRUE(first->HasUnsyncedChanges);
    for (const auto id : AchievementsIds::LevelCounters) {
        const auto* counter = Entry(id, true);
        ASSERT_NE(counter, nullptr) << id;
        EXPECT_EQ(counter->Progress, 1) << id;
        EXPECT_TRUE(counter->HasUnsyncedChanges) << id;
    }
    // One unlock for the first level plus the five level counters make six. A refusal keeps the
    // entries marked, so they can be sent later.
    EXPECT_EQ(platform.calls.size(), 6u); // each sent, each refused at once
}

TEST_F(AchievementsServiceTest, SigningInMovesTheGuestsEntriesCatchesSkinsUpAndSendsWhatIsPending) {
    service.RecordNormalLevelCompleted();
    // These skins are set directly in the player data without telling the service, so the counts
    // of 3 below must come from the catch-up in Init.
    GameValues::UnlockedCharacters() = {"ruby", "gold", "ninja"};
    auth.signedIn = true;
    // Drops the six refused submissions, so the id check at the end sees only what was sent after
    // signing in.
    platform.calls.clear();

    service.Init();

    EXPECT_TRUE(GameValues::AchievementsProgressData().GuestProgress.Achievements.empty());
    ASSERT_NE(Entry(AchievementsIds::Complete_Levels_5, false), nullptr);
    EXPECT_EQ(Entry(AchievementsIds::Unlock_Skins_10, false)->Progress, 3);
    EXPECT_EQ(Entry(AchievementsIds::Unlock_Skins_45, false)->Progress, 3);
    EXPECT_TRUE(Entry(AchievementsIds::Unlock_First_Skin, false)->IsUnlocked);
    platform.AnswerAll(true);
    for (const auto& entry : GameValues::AchievementsProgressData().AccountsProgress.front().Achievements) {
        EXPECT_FALSE(entry.HasUnsyncedChanges) << entry.Id;
    }
    // The platform heard the platform ids, never the game's.
    for (const auto& call : platform.calls) {
        EXPECT_EQ(call.id.rfind("platform_", 0), 0u) << call.id;
    }
}

TEST_F(AchievementsServiceTest, StepsStopAtTheTargetYetTheProgressIsSentAgain) {
    auth.signedIn = true;
    // Each step submits on its own, so five answers are held, for progress 1 to 5. The last one
    // matches the final state and clears the mark.
    for (int i = 0; i < 5; ++i) {
        service.IncrementAchievementProgress(AchievementsIds::Complete_Levels_5, 1);
    }
    platform.AnswerAll(true);
    const auto* entry = Entry(AchievementsIds::Complete_Levels_5, false);
    EXPECT_EQ(entry->Progress, 5);
    EXPECT_TRUE(entry->IsUnlocked);
    EXPECT_FALSE(entry->HasUnsyncedChanges);

    platform.calls.clear();
    // A sixth step leaves the progress at 5 and does not mark the entry as unsynced, but the value
    // 5 is submitted once more.
    service.IncrementAchievementProgress(AchievementsIds::Complete_Levels_5, 1);
    EXPECT_FALSE(entry->HasUnsyncedChanges);
    ASSERT_EQ(platform.calls.size(), 1u);
    EXPECT_EQ(platform.calls.front().progress, 5);

    platform.calls.clear();
    service.RecordCoinsCollected(0);
    // A step of zero is not submitted. This call is the telling one: its achievement is
    // configured, while the coin achievements are not, so the call before it could send nothing
    // anyway.
    service.UpdateAchievementProgress(AchievementsIds::Complete_Levels_10, 0);
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(AchievementsServiceTest, AConfirmationOfAnOlderStateLeavesTheEntryUnsynced) {
    auth.signedIn = true;
    service.UpdateAchievementProgress(AchievementsIds::Complete_Levels_10, 3);
    // The answer for 3 is taken aside and held is emptied, so the later AnswerAll confirms only
    // the submission for 4.
    auto confirmThree = std::move(platform.held.front().callback);
    platform.held.clear();
    service.IncrementAchievementProgress(AchievementsIds::Complete_Levels_10, 1);
    // The platform has confirmed 3 while the entry is already at 4. Clearing the mark here would
    // lose the last step if its own submission failed.
    confirmThree(true);
    const auto* entry = Entry(AchievementsIds::Complete_Levels_10, false);
    EXPECT_EQ(entry->Progress, 4);
    EXPECT_TRUE(entry->HasUnsyncedChanges);
    platform.AnswerAll(true); // the answer for 4
    EXPECT_FALSE(entry->HasUnsyncedChanges);
}

TEST_F(AchievementsServiceTest, AnAnswerAfterTheRecordWasReplacedFindsTheNewRecordsEntry) {
    auth.signedIn = true;
    service.UnlockAchievement(AchievementsIds::Complete_First_Level);
    ASSERT_EQ(platform.held.size(), 1u);
    // A cloud synchronisation installs another record while the answer is on its way.
    frame::Data::Progress::PlayerData replaced;
    auto& account = replaced.AchievementsProgressData.AccountsProgress.emplace_back();
    account.UserId = auth.userId;
    auto& entry = account.Achievements.emplace_back();
    entry.Id = std::string(AchievementsIds::Complete_First_Level);
    entry.IsUnlocked = true;
    entry.HasUnsyncedChanges = true;
    // The entry known when the unlock was sent is gone now. The answer has to find its entry again
    // by user id and achievement id; a kept pointer would lead into the replaced record.
    GameValues::SetData(std::move(replaced));
    // Adding a second account may also move the first one in memory, and it gives the lookup a
    // wrong account to pass over.
    GameValues::AchievementsProgressData().AccountsProgress.emplace_back().UserId = "someone-else";

    platform.AnswerAll(true);
    EXPECT_FALSE(Entry(AchievementsIds::Complete_First_Level, false)->HasUnsyncedChanges);
}

TEST_F(AchievementsServiceTest, AnIdWithoutConfigurationIsSkippedWithAnError) {
    test::LogCapture log;
    auth.signedIn = true;
    service.RecordCoinsCollected(50); // the fixture configures no coin achievement
    // An id made only of blanks is refused as well and reaches neither the platform nor the
    // record.
    service.UnlockAchievement("   ");
    EXPECT_TRUE(platform.calls.empty());
    // Both outcomes are accepted: no account was created, or one was created without entries. The
    // first check also guards the call to front() on an empty list.
    EXPECT_TRUE(GameValues::AchievementsProgressData().AccountsProgress.empty() ||
                GameValues::AchievementsProgressData().AccountsProgress.front().Achievements.empty());
    EXPECT_TRUE(log.HasError({"collect_coins_100", "no configuration"}));
}

TEST_F(AchievementsServiceTest, OnlyTheThreeNamedSkinsCountForTheirAchievements) {
    service.RecordCompletedLevelWithSkin("turtle");
    // Ruby is an ordinary skin without an achievement of its own, so the level counts for nothing
    // here.
    service.RecordCompletedLevelWithSkin("ruby");
    EXPECT_NE(Entry(AchievementsIds::Use_Skin_Turtle, true), nullptr);
    // The knight is configured but was not used, and no entry exists for it: entries appear when
    // something is recorded, not when the configuration is loaded.
    EXPECT_EQ(Entry(AchievementsIds::Use_Skin_Knight, true), nullptr);
    EXPECT_EQ(GameValues::AchievementsProgressData().GuestProgress.Achievements.size(), 1u);
}

} // namespace
} // namespace stopgo::features
