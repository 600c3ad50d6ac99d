/*
 * Drives the daily missions service from start-up to payout and checks progress, coins, saves and
 * reported results. A fixture fills the static data, player record and clock; the tests then fire
 * game signals through the hub or call the service, with small fakes for ads, saves and screens.
 * Tests move time by overriding the clock, then step frames or end an ad so that the service
 * notices. Whatever start-up should see must be set before `Init`. The reminder tests add a
 * notification SDK on a temporary folder, and the planner tests at the end call pure functions
 * without a game.
 */
#include "features/dailymissions/DailyMissionsService.h"
#include "features/characters/CharacterService.h"
#include "features/characters/SkinModels.h"
#include "features/dailymissions/DailyMissionsNotificationPlanner.h"
#include "features/dailymissions/DailyMissionsNotificationService.h"
#include "frame/hub/Hub.h"
#include "frame/notifications/LocalNotificationService.h"
#include "frame/records/DailyMissionsProgressData.h"
#include "frame/records/PlayerData.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IUIService.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "platform/core/Clock.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/notifications/LocalNotificationsSdk.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "types/AdType.h"
#include "types/ChallengeFinishData.h"
#include "types/LevelData.h"
#include "types/LevelFinishData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using Calendar = DailyMissionsCalendar;
using frame::DailyMissionConfig;
using frame::Data::GameValues;
using frame::Data::Hub;
using Type = frame::Data::Progress::DailyMissionType;
using Result = DailyMissionsRerollResult;

// Hands out references to its public members, so a test can edit the settings in place before
// start-up; `Load` has nothing to do because the fixture fills them.
class StaticData final : public frame::IStaticDataService {
public:
    const frame::CharacterStaticData& CharacterStaticData() const override { return characters; }
    const frame::SettingsStaticData& SettingsStaticData() const override { return settings; }
    void Load() override {}
    frame::CharacterStaticData characters;
    frame::SettingsStaticData settings;
};

// Counts save requests and writes nothing, which lets a test prove that a pure display change asks
// for no save.
class SaveRequests final : public frame::ISaveRequestHandler {
public:
    void RequestSave() override { ++requests; }
    int requests = 0;
};

// A rewarded ad that starts when asked (unless told otherwise) and ends when the test says so.
class Ads final : public frame::IAdsService {
public:
    void Init() override {}
    bool IsRewardedPlaying() const override { return static_cast<bool>(finish); }
    bool TryShowRewarded(std::function<void()>, const std::string& placement,
                         std::function<void(bool)> onFinished) override {
        // The throw comes before anything is recorded, so a throwing ad leaves neither a placement
        // nor a stored callback behind.
        if (throws) {
            throw std::runtime_error("ad network");
        }
        // The placement is noted even when there is no fill, so `placements` lists ads asked for,
        // not ads shown.
        placements.push_back(placement);
        if (!fill) {
            return false;
        }
        finish = std::move(onFinished);
        return true;
    }
    void End(bool earned) {
        // The callback is moved out and cleared before it runs, so `IsRewardedPlaying` is already
        // false inside it, and a callback that started another ad would not have its new `finish`
        // wiped afterwards. The explicit null is needed because a moved-from std::function has an
        // unspecified state.
        auto f = std::move(finish);
        finish = nullptr;
        // ASSERT_TRUE leaves only this function on failure: the empty callback is not called, but
        // the calling test runs on.
        ASSERT_TRUE(f) << "no ad is playing";
        f(earned);
    }
    bool fill = true;
    bool throws = false;
    std::function<void(bool)> finish;
    std::vector<std::string> placements;
};

class Screens final : public frame::IUIService {
public:
    void ShowScreen(types::EScreenType type) override { shown.push_back(type); }
    void ShowPopup(types::EPopupType, std::function<void()>) override {}
    types::EScreenType CurrentScreenType() const override { return types::EScreenType::Unknown; }
    // Shown and closed share one list, which is enough because this fake fires neither; it only
    // records requests in `shown`.
    platform::CallbackList<types::EScreenType>& OnScreenShowed() override { return _screens; }
    platform::CallbackList<types::EScreenType>& OnScreenClosed() override { return _screens; }
    platform::CallbackList<types::EPopupType>& OnPopupShowed() override { return _popups; }
    std::vector<types::EScreenType> shown;

private:
    platform::CallbackList<types::EScreenType> _screens;
    platform::CallbackList<types::EPopupType> _popups;
};

DailyMissionConfig Mission(std::string id, Type type, int target = 1, int reward = 50) {
    DailyMissionConfig config;
    config.MissionId = std::move(id);
    config.MissionType = type;
    config.Target = target;
    config.RewardSoft = reward;
    return config;
}

types::CharacterData Skin(std::string id, types::CharacterRarity rarity = types::CharacterRarity::Common) {
    types::CharacterData skin;
    skin.Id = std::move(id);
    // Built from `skin.Id` and not from `id`, which has been moved from by now; "ninja" gives
    // "Skin_ninja".
    skin.ModelTemplate = "Skin_" + skin.Id;
    skin.Rarity = rarity;
    return skin;
}

// The parse result is dereferenced unchecked, so `text` must be a valid local time. Seconds may be
// left out.
std::int64_t LocalAt(const char* text) {
    return *platform::Clock::ParseLocal(text);
}

// The members, the service among them, are constructed before the constructor body sets the clock,
// record and chapters. That works because the service is started only later, after a test has made
// its own changes.
class DailyMissionsServiceTest : public ::testing::Test {
protected:
    DailyMissionsServiceTest() {
        SkinModels::RegisterTemplates();
        // 10:00 is before the 20:00 evening, so rerolls are open and finishing a mission by ad is
        // not; tests of the evening rules override this.
        platform::Clock::SetOverride(LocalAt("2027-01-04T10:00"));
        frame::Data::Progress::PlayerData record;
        // Level 2 is enough to unlock the missions; level 1 is not.
        record.CurrentLevel = 2;
        GameValues::SetData(record);
        data.characters.CharacterList.DefaultCharacter = Skin("default", types::CharacterRarity::Rare);
        data.characters.CharacterList.Characters = {Skin("ninja")};
        frame::DailyMissionsDayConfig day;
        // The rewards are 40, 30, 50, 50, 50 and 20, so the whole set pays 240 coins. The types
        // all differ, because a set holds a type only once.
        day.InitialMissions = {Mission("levels", Type::CompleteLevels, 2, 40),
                               Mission("norev", Type::CompleteLevelsWithoutRevive, 1, 30),
                               Mission("bonus", Type::CompleteBonusLevels),
                               Mission("challenge", Type::CompleteChallenges),
                               Mission("ads", Type::WatchAds, 3),
                               Mission("rare", Type::CompleteLevelsWithRarity, 1, 20)};
        // `back()` is the "rare" mission, so that one has to stay last in the list.
        day.InitialMissions.back().Rarity = types::CharacterRarity::Rare;
        // The pool for rerolls. "levels5" shares its type with "levels", so it can come in only
        // after "levels" has been rerolled away; the other two bring new types.
        day.Missions = {Mission("hard", Type::CompleteHardLevels),
                        Mission("superhard", Type::CompleteSuperHardLevels),
                        Mission("levels5", Type::CompleteLevels, 5)};
        frame::DailyMissionsChapterConfig first;
        first.ChapterId = "c1";
        first.MissionsRequired = 1;
        first.Days = {day};
        first.RewardType = frame::DailyMissionsRewardType::Character;
        first.RewardCharacter = Skin("ninja");
        // Chapters 2 and 3 start as copies and keep the day, the required count and the reward
        // skin unless overwritten. Chapter 2 therefore also closes after a single claim.
        frame::DailyMissionsChapterConfig second = first;
        second.ChapterId = "c2";
        second.RewardType = frame::DailyMissionsRewardType::Chest;
        second.RewardSoft = 500;
        frame::DailyMissionsChapterConfig third = second;
        third.ChapterId = "c3";
        // Ten is more than the six missions of a set, so leftover claims stop in this chapter and
        // can be counted.
        third.MissionsRequired = 10;
        data.settings.DailyMissionsSettings.Chapters = {first, second, third};
        changes = service.OnMissionsChanged().Add([this] { ++changed; });
        results = service.OnRerollResult().Add([this](Result r) { reported.push_back(r); });
    }

    void Init() {
        characters.Init();
        service.Init();
    }

    // Throws instead of returning a fallback because it hands out a reference; GoogleTest turns
    // the exception into a failure. The reference points into the live record, so copy whatever
    // must outlive a reroll or a reset.
    const frame::Data::Progress::DailyMissionInstanceData& MissionOf(const std::string& id) const {
        if (!service.ProgressData()) {
            throw std::runtime_error("no record");
        }
        for (const auto& m : service.ProgressData()->Missions) {
            if (m.MissionId == id) {
                return m;
            }
        }
        throw std::runtime_error("no mission " + id);
    }

    int ProgressOf(const std::string& id) const { return MissionOf(id).Progress; }

    // Plays one run as the game reports it. The start has to come first, because it carries the
    // level type and the finish data built here does not. A revive can show up as the count in the
    // finish data or as the separate signal.
    void PlayNormal(int revives = 0, bool reviveSignal = false) {
        types::LevelData level;
        level.levelType = types::LevelType::Normal;
        Hub::LevelStartedAnalytic.Fire(level);
        if (reviveSignal) {
            Hub::Revive.Fire();
        }
        Hub::LevelFinish.Fire(types::LevelFinishData(1.f, 10.f, revives, false));
    }

    test::HeadlessGame game;
    StaticData data;
    SaveRequests saves;
    Ads ads;
    CharacterService characters{data, &saves, nullptr};
    // The objects passed here are declared earlier, so they exist when the service is built and,
    // by the reverse order of destruction, outlive it.
    DailyMissionsService service{data, &saves, &ads, &characters};
    int changed = 0;
    std::vector<Result> reported;
    platform::Subscription changes;
    platform::Subscription results;
};

TEST_F(DailyMissionsServiceTest, MissingSettingsAreLoggedAndStartUpGoesOn) {
    // A null entry does not count as a chapter, so a list that holds nothing else is treated as
    // missing settings. `Init` reports this through the log and not by throwing, which lets the
    // rest of start-up go on without missions.
    data.settings.DailyMissionsSettings.Chapters = {std::nullopt};
    test::LogCapture log;
    EXPECT_NO_THROW(service.Init());
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_TRUE(log.HasError({"Daily missions settings are missing."}));
    EXPECT_EQ(service.ProgressData(), nullptr);
    EXPECT_FALSE(service.HasUnseenUnlock());
}

TEST_F(DailyMissionsServiceTest, EachGameplaySignalCountsItsMissions) {
    Init();
    ASSERT_NE(service.ProgressData(), nullptr);
    EXPECT_TRUE(service.HasUnseenUnlock());
    // The first run brings "levels" to 1 of 2 and completes "norev" and "rare", whose targets are
    // 1. The second adds only to "levels".
    PlayNormal();        // the default skin is Rare
    PlayNormal(0, true); // continued: not "without revive"
    EXPECT_EQ(ProgressOf("levels"), 2);
    EXPECT_EQ(ProgressOf("norev"), 1);
    EXPECT_EQ(ProgressOf("rare"), 1);

    types::LevelData bonus;
    bonus.levelType = types::LevelType::Bonus;
    // The finish data is the same default value for a bonus level as for others below, so the kind
    // of level can be known only from the start signal before it.
    Hub::LevelStartedAnalytic.Fire(bonus);
    Hub::LevelFinish.Fire(types::LevelFinishData());
    EXPECT_EQ(ProgressOf("bonus"), 1);

    types::LevelData challenge;
    challenge.levelType = types::LevelType::Challenge;
    Hub::ChallengeLevelStartedAnalytic.Fire(challenge);
    Hub::LevelFinish.Fire(types::LevelFinishData()); // not a challenge's finish
    Hub::ChallengeLevelFinishAnalytic.Fire(types::ChallengeFinishData{});
    EXPECT_EQ(ProgressOf("challenge"), 1);

    // A failed or restarted run counts nothing.
    Hub::LevelStartedAnalytic.Fire(types::LevelData{});
    Hub::LevelFailed.Fire();
    Hub::LevelFinish.Fire(types::LevelFinishData());
    EXPECT_EQ(ProgressOf("levels"), 2);

    // Of these six ads only the interstitial and the "revive" one count. The missions' own
    // placements are left out here, because the service counts a reroll ad itself once the reroll
    // is applied. The target is 3, so one ad too many would show as 3.
    Hub::AdCompleted.Fire(types::AdType::Interstitial, "level_complete");
    Hub::AdCompleted.Fire(types::AdType::Rewarded, "revive");
    Hub::AdCompleted.Fire(types::AdType::Banner, "banner");
    Hub::AdCompleted.Fire(types::AdType::Rewarded, "daily_missions_reroll");
    Hub::AdCompleted.Fire(types::AdType::Rewarded, "daily_missions_complete");
    Hub::AdCompleted.Fire(types::AdType::Rewarded, "daily_missions_refresh");
    EXPECT_EQ(ProgressOf("ads"), 2);
    EXPECT_GT(saves.requests, 0);
}

TEST_F(DailyMissionsServiceTest, ALevelStartedBeforeTheUnlockCountsNothing) {
    // Set before `Init`, so the service starts locked and the level start below finds nothing to
    // count for.
    GameValues::SetCurrentLevel(1);
    Init();
    types::LevelData level;
    Hub::LevelStartedAnalytic.Fire(level);
    GameValues::SetCurrentLevel(2); // the finish unlocks the feature
    Hub::LevelFinish.Fire(types::LevelFinishData());
    EXPECT_EQ(ProgressOf("levels"), 0);
    // A run whose record was replaced meanwhile counts nothing either.
    Hub::LevelStartedAnalytic.Fire(level);
    // The copy has equal contents, yet it is another record, and the service goes by the record
    // and not by its values. It gives out no data until `Refresh` takes up the new one, and the
    // run started before the swap is dropped.
    auto copy = GameValues::Data();
    GameValues::SetData(copy);
    EXPECT_EQ(service.ProgressData(), nullptr) << "the old record's state is not read";
    Hub::LevelFinish.Fire(types::LevelFinishData());
    service.Refresh();
    EXPECT_EQ(ProgressOf("levels"), 0);
}

TEST_F(DailyMissionsServiceTest, TwoChaptersFromOneClaimAllAreGrantedAndQueuedInOrder) {
    Init();
    // Completes the missions by writing to the live record without any signal, so nothing has been
    // claimed yet.
    for (auto& m : service.ProgressData()->Missions) {
        m.Progress = m.Target;
        m.Completed = true;
    }
    const int coins = GameValues::Coins();
    ASSERT_TRUE(service.CanClaimAllRewards());
    // One call pays the missions and then closes as many chapters as the count covers: 6 - 1
    // leaves 5, 5 - 1 leaves 4, and 4 is short of the 10 that chapter 3 asks for.
    EXPECT_TRUE(service.ClaimAllRewards());
    // 6 claims: chapter 1 (skin), chapter 2 (a chest without skins: 500 coins); 4 carry into chapter 3.
    EXPECT_EQ(GameValues::Coins(), coins + 40 + 30 + 50 + 50 + 50 + 20 + 500);
    EXPECT_EQ(service.ProgressData()->ChapterId, "c3");
    EXPECT_EQ(service.ProgressData()->ChapterMissionsCompleted, 4);
    EXPECT_TRUE(characters.IsCharacterUnlocked("ninja"));
    DailyMissionsChapterClaimResult shown;
    // Each take removes the oldest presentation. `shown` is reused, so the second take must also
    // clear the skin left by the first.
    ASSERT_TRUE(service.TryTakeChapterRewardPresentation(shown));
    ASSERT_NE(shown.Skin, nullptr);
    EXPECT_EQ(shown.Skin->Id, "ninja");
    ASSERT_TRUE(service.TryTakeChapterRewardPresentation(shown));
    EXPECT_EQ(shown.Skin, nullptr);
    EXPECT_EQ(shown.Coins, 500);
    EXPECT_FALSE(service.TryTakeChapterRewardPresentation(shown));
}

TEST_F(DailyMissionsServiceTest, ACompletedMissionLeftAtTheResetIsPaidWithinASecond) {
    Init();
    // Ten minutes before the reset is still the same mission day, so these runs count for the set
    // issued at 10:00.
    platform::Clock::SetOverride(LocalAt("2027-01-04T23:50"));
    PlayNormal();
    PlayNormal();
    ASSERT_TRUE(MissionOf("levels").Completed);
    const int coins = GameValues::Coins();
    platform::Clock::SetOverride(LocalAt("2027-01-05T00:00"));
    // The reset is noticed while frames run, so the clock change needs frames after it. The old
    // claims must be paid before the new set comes in, or the completed missions would be gone.
    game.Step(70);
    // levels, norev and rare were completed; their claims also took chapters 1 and 2 (a 500-coin chest).
    EXPECT_EQ(GameValues::Coins(), coins + 40 + 30 + 20 + 500);
    EXPECT_EQ(service.ProgressData()->MissionDate, "2027-01-05");
    EXPECT_EQ(ProgressOf("levels"), 0);
    EXPECT_EQ(service.ProgressData()->ChapterId, "c3");
}

TEST_F(DailyMissionsServiceTest, TheEveningFlipIsAnnouncedWithinASecond) {
    // One second before the evening, and set before `Init` so that start-up still sees daytime.
    platform::Clock::SetOverride(LocalAt("2027-01-04T19:59:59"));
    Init();
    const int before = changed;
    const int savesBefore = saves.requests;
    const auto id = MissionOf("levels").InstanceId;
    EXPECT_TRUE(service.CanReroll(id));
    EXPECT_FALSE(service.CanCompleteWithAd(id));
    platform::Clock::SetOverride(LocalAt("2027-01-04T20:00"));
    game.Step(61);
    // The flip is announced once, not again on the frames that follow it.
    EXPECT_EQ(changed, before + 1);
    EXPECT_FALSE(service.CanReroll(id));
    EXPECT_TRUE(service.CanCompleteWithAd(id));
    EXPECT_EQ(saves.requests, savesBefore) << "nothing to save, only to show";
}

TEST_F(DailyMissionsServiceTest, TheFirstRerollIsFreeAndTheSecondCostsAnAd) {
    Init();
    // At 10:00 rerolling is open and the free reroll is unused, so this one is applied at once.
    service.Reroll(MissionOf("levels").InstanceId);
    EXPECT_EQ(reported, std::vector<Result>{Result::Success});
    EXPECT_TRUE(ads.placements.empty());
    EXPECT_EQ(service.ProgressData()->FreeRerollsUsed, 1);

    // Slots are addressed by index from here on, because a reroll changes the mission and its id
    // in place. `id` is a copy and keeps the old value for the comparison after the ad.
    const auto id = service.ProgressData()->Missions[1].InstanceId;
    // A reroll paid by ad reports twice: `AdStarted` now and the outcome when the ad ends. In
    // between, the service refuses other rerolls and claims.
    service.Reroll(id);
    EXPECT_EQ(reported.back(), Result::AdStarted);
    EXPECT_EQ(ads.placements, std::vector<std::string>{"daily_missions_reroll"});
    EXPECT_TRUE(service.IsRerollBusy());
    EXPECT_FALSE(service.CanClaimAllRewards());
    service.Reroll(service.ProgressData()->Missions[2].InstanceId);
    EXPECT_EQ(reported.back(), Result::Busy);
    ads.End(true);
    EXPECT_EQ(reported.back(), Result::Success);
    EXPECT_NE(service.ProgressData()->Missions[1].InstanceId, id);
    EXPECT_EQ(ProgressOf("ads"), 1) << "an applied ad-paid reroll counts as an ad watched";

    const auto other = service.ProgressData()->Missions[2].InstanceId;
    service.Reroll(other);
    // An ad closed early changes neither the mission nor the ad count, and it frees the service
    // for the next attempt.
    ads.End(false);
    EXPECT_EQ(reported.back(), Result::AdCanceled);
    EXPECT_EQ(service.ProgressData()->Missions[2].InstanceId, other);
    EXPECT_EQ(ProgressOf("ads"), 1);

    ads.fill = false;
    service.Reroll(other);
    EXPECT_EQ(reported.back(), Result::AdUnavailable);
    EXPECT_FALSE(service.IsRerollBusy());

    ads.throws = true;
    // The exception reaches the caller, but the pending reroll has to be dropped on the way;
    // otherwise the service would stay busy with no ad left to end it.
    EXPECT_THROW(service.Reroll(other), std::runtime_error);
    EXPECT_FALSE(service.IsRerollBusy()) << "a throwing ad leaves nothing pending";
}

TEST_F(DailyMissionsServiceTest, RerollAndSkipFollowTheTimeOfDay) {
    platform::Clock::SetOverride(LocalAt("2027-01-04T21:00"));
    Init();
    const auto id = MissionOf("levels").InstanceId;
    // In the evening the refusal comes before an ad is requested, so the player does not watch one
    // for nothing.
    service.Reroll(id);
    EXPECT_EQ(reported.back(), Result::NoReplacement);
    EXPECT_TRUE(ads.placements.empty());
    service.CompleteWithAd(id);
    EXPECT_EQ(ads.placements, std::vector<std::string>{"daily_missions_complete"});
    ads.End(true);
    EXPECT_EQ(reported.back(), Result::Success);
    EXPECT_TRUE(MissionOf("levels").Completed);
    EXPECT_EQ(ProgressOf("ads"), 0) << "a completion ad counts for nothing";

    // Turning the clock back on the same date keeps the set, so "norev" is still open and only the
    // hour can cause the refusal. `NoReplacement` covers both actions when they are closed.
    platform::Clock::SetOverride(LocalAt("2027-01-04T10:00"));
    service.CompleteWithAd(MissionOf("norev").InstanceId);
    EXPECT_EQ(reported.back(), Result::NoReplacement);
}

TEST_F(DailyMissionsServiceTest, AnAdStillRunningAtTheResetExpires) {
    platform::Clock::SetOverride(LocalAt("2027-01-04T23:59"));
    Init();
    service.CompleteWithAd(MissionOf("levels").InstanceId);
    ASSERT_EQ(reported.back(), Result::AdStarted);
    platform::Clock::SetOverride(LocalAt("2027-01-05T00:00:30"));
    // Both dates use the same day config, so a "levels" mission exists on either side of midnight.
    // It must stay unfinished, since the ad was started for the mission of the day before.
    ads.End(true);
    EXPECT_EQ(reported.back(), Result::Expired);
    EXPECT_FALSE(MissionOf("levels").Completed);
}

TEST_F(DailyMissionsServiceTest, AnAdEndingAfterTheRecordWasReplacedExpires) {
    platform::Clock::SetOverride(LocalAt("2027-01-04T21:00"));
    Init();
    service.CompleteWithAd(MissionOf("levels").InstanceId);
    auto copy = GameValues::Data(); // a cloud synchronisation installs another record
    GameValues::SetData(copy);
    // The copied record holds the same ids and date, so only the identity of the record tells the
    // service that the ad belongs to an earlier one.
    ads.End(true);
    EXPECT_EQ(reported.back(), Result::Expired);
}

// Adds reminders to the service fixture. The SDK is ticked once after `notifications.Init`,
// because permission is answered on a tick and without it nothing would be scheduled.
class DailyMissionsRemindersTest : public DailyMissionsServiceTest {
protected:
    DailyMissionsRemindersTest() {
        platform::LocalNotificationsSdk::Open(folder.Path());
        notifications.Init();
        platform::LocalNotificationsSdk::Tick(); // the permission's answer
    }
    // The "opened" override is global, so it would reach later tests if it stayed set.
    ~DailyMissionsRemindersTest() override { platform::DevSettings::ClearOverrides(); }

    std::vector<std::pair<int, std::string>> Scheduled() const {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& n : platform::LocalNotificationsSdk::ScheduledNotifications()) {
            // Gives pairs such as 140200 and "2027-01-04T20:00:00 daily_missions:2027-01-04".
            // Sorting then puts the lowest id first, whatever order the SDK lists them in.
            out.emplace_back(n.id, platform::Clock::FormatLocal(n.fireTime) + " " + n.intentData);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The SDK answers on a tick and the game picks the answer up on a frame, so the two alternate;
    // ten rounds leave room for a delay.
    void Answer(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            platform::LocalNotificationsSdk::Tick();
            game.Step();
        }
    }

    test::TemporaryFolder folder;
    frame::LocalNotificationService notifications{platform::LocalNotificationsSdk::Instance()};
    Screens screens;
    DailyMissionsNotificationService reminders{service, notifications, &screens, &saves};
};

TEST_F(DailyMissionsRemindersTest, InTheBackgroundAt19TheNext14EveningsAreRemindedAndTheFrontCancelsThem) {
    platform::Clock::SetOverride(LocalAt("2027-01-04T19:00"));
    Init();
    reminders.Init();
    EXPECT_TRUE(Scheduled().empty()) << "nothing while the game is in front";
    // At 19:00 today's 20:00 is still ahead, so the plan runs from 4 to 17 January with the ids
    // 140200 + 0 to 140200 + 13.
    reminders.OnPause(true);
    const auto plan = Scheduled();
    ASSERT_EQ(plan.size(), 14u);
    EXPECT_EQ(plan.front(),
              (std::pair<int, std::string>{140200, "2027-01-04T20:00:00 daily_missions:2027-01-04"}));
    EXPECT_EQ(plan.back(),
              (std::pair<int, std::string>{140213, "2027-01-17T20:00:00 daily_missions:2027-01-17"}));
    const auto n = platform::LocalNotificationsSdk::ScheduledNotifications().front();
    EXPECT_EQ(n.title, "Missions are still available");
    EXPECT_EQ(n.text, "Watch ads to complete your remaining missions before the day ends.");
    reminders.OnPause(false);
    EXPECT_TRUE(Scheduled().empty());

    // At 21:00 today's evening has begun: the first reminder is tomorrow's, with the first id.
    platform::Clock::SetOverride(LocalAt("2027-01-04T21:00"));
    // Losing focus plans in the same way as a pause. The window still ends on 17 January, so 14 -
    // 1 = 13 reminders remain; ids count from the first reminder planned, not from the date.
    reminders.OnFocus(false);
    ASSERT_EQ(Scheduled().size(), 13u);
    EXPECT_EQ(Scheduled().front(),
              (std::pair<int, std::string>{140200, "2027-01-05T20:00:00 daily_missions:2027-01-05"}));
}

TEST_F(DailyMissionsRemindersTest, AReminderThatOpenedTheGameOpensTheScreenOnce) {
    Init();
    reminders.Init();
    // Makes the SDK report that a notification opened the game; id and payload match the second
    // reminder of a plan made on 4 January.
    platform::DevSettings::SetOverride(
        "notifications", "opened",
        *platform::JsonText::Parse(R"({"id": 140201, "data": "daily_missions:2027-01-05"})"));
    int started = 0;
    // The action passed in is what start-up does otherwise. Either it runs or the missions screen
    // opens, not both.
    reminders.OnGameReady([&started] { ++started; });
    EXPECT_TRUE(screens.shown.empty()) << "the platform answers on a later frame";
    Answer();
    EXPECT_EQ(screens.shown, std::vector<types::EScreenType>{types::EScreenType::DailyMissionsScreen});
    EXPECT_EQ(started, 0);
    // The payload is kept in the progress record, which lets a repeated report of the same
    // reminder be recognised.
    EXPECT_EQ(service.ProgressData()->LastOpenedReminder, "daily_missions:2027-01-05");

    // The same report again after a resume opens nothing more.
    reminders.OnPause(true);
    reminders.OnPause(false);
    Answer();
    EXPECT_EQ(screens.shown.size(), 1u);

    // Another app's notification, or a reminder id out of range, runs the start-up action instead.
    for (const char* other : {R"({"id": 140201, "data": "daily_rewards:2027-01-05"})",
                              R"({"id": 140214, "data": "daily_missions:2027-01-06"})"}) {
        // The last valid id is 140213. The date in the second case differs from the one opened
        // above, so there the id alone is the reason for the rejection.
        SCOPED_TRACE(other);
        platform::DevSettings::SetOverride("notifications", "opened", *platform::JsonText::Parse(other));
        started = 0;
        reminders.OnGameReady([&started] { ++started; });
        Answer();
        EXPECT_EQ(started, 1);
        EXPECT_EQ(screens.shown.size(), 1u);
    }
}

TEST(DailyMissionsNotificationPlannerTest, EveningRemindersForTheComingFourteenDays) {
    using Planner = DailyMissionsNotificationPlanner;
    const auto day = *Calendar::ParseDate("2027-01-04");
    const auto everyDay = [](Calendar::LocalTime) { return true; };
    // The flags mean, in order: unlocked, in the background, notifications allowed, and missions
    // left today; the callback answers for the later days. Times are in seconds, so 20 * 3600 is
    // 20:00.
    const auto at7 =
        Planner::Plan(Calendar::StartOf(day) + 19 * 3600, 20 * 3600, true, true, true, true, everyDay);
    ASSERT_EQ(at7.size(), 14u);
    EXPECT_EQ(at7.front(), Calendar::StartOf(day) + 20 * 3600);
    EXPECT_EQ(at7.back(), Calendar::StartOf(day + 13) + 20 * 3600);
    EXPECT_EQ(Planner::Payload(at7[1]), "daily_missions:2027-01-05");

    const auto at9 =
        Planner::Plan(Calendar::StartOf(day) + 21 * 3600, 20 * 3600, true, true, true, true, everyDay);
    ASSERT_EQ(at9.size(), 13u);
    EXPECT_EQ(at9.front(), Calendar::StartOf(day + 1) + 20 * 3600);

    // Today is switched off by its own flag, so the callback decides only the 13 later days. It
    // accepts even day numbers, and the loop below counts those: 6 or 7, depending on where the
    // run starts.
    const auto done = Planner::Plan(Calendar::StartOf(day) + 19 * 3600, 20 * 3600, true, true, true, false,
                                    [&](Calendar::LocalTime t) { return Calendar::DateOf(t) % 2 == 0; });
    std::size_t even = 0;
    for (int i = 1; i < 14; ++i) {
        even += (day + i) % 2 == 0;
    }
    EXPECT_EQ(done.size(), even) << "no reminder today, and only days with missions";
    // Each of these calls switches off one condition, and that alone must empty the plan.
    EXPECT_TRUE(Planner::Plan(0, 0, true, false, true, true, everyDay).empty()) << "in front";
    EXPECT_TRUE(Planner::Plan(0, 0, true, true, false, true, everyDay).empty()) << "not allowed";
    EXPECT_TRUE(Planner::Plan(0, 0, false, true, true, true, everyDay).empty()) << "locked";
}

TEST(DailyMissionsNotificationPlannerTest, OnlyItsOwnRemindersAreRecognised) {
    using Planner = DailyMissionsNotificationPlanner;
    struct Case {
        int id;
        const char* data;
        bool ours;
    };
    // A reminder needs both an id from 140200 to 140213 and a payload made of the exact lower-case
    // prefix and one whole date. Text after the date makes it fail, as does a missing date.
    const std::vector<Case> cases{
        {140200, "daily_missions:2027-01-05", true},
        {140213, "daily_missions:2027-01-05", true},
        {140214, "daily_missions:2027-01-05", false},
        {140199, "daily_missions:2027-01-05", false},
        {140200, "daily_rewards:2027-01-05", false},
        {140200, "daily_missions:", false},
        {140200, "DAILY_MISSIONS:2027-01-05", false},
        {140200, "daily_missions:2027-01-05;rm", false},
        {140200, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(Planner::IsReminder(c.id, c.data), c.ours);
    }
}

} // namespace
} // namespace stopgo::features
