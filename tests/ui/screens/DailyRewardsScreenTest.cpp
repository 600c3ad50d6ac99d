/*
 * Checks the daily reward calendar at three depths: the service's date rules, the screen with its
 * buttons, cards and popups, and the fire time of the reminder. The fixture starts its tests from
 * an empty progress record on a fixed local date. Tests then move the overridden clock or write
 * the record's count and claim times to reach a certain day. The screen is opened directly or left
 * for the lobby to offer after a level load, and taps lead on to coins, ads, skins and back to the
 * lobby. Clock and record are both global, so they are set before the service or the screen reads
 * them.
 */
#include "ui/screens/dailyrewards/DailyRewardsScreen.h"
#include "features/characters/CharacterService.h"
#include "features/dailyrewards/DailyRewardsNotificationService.h"
#include "features/dailyrewards/DailyRewardsService.h"
#include "frame/records/DailyRewardsProgressData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/DailyRewardsStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "gameplay/flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiPath.h"
#include "types/CharacterData.h"
#include "ui/popups/SkinRewardPopup.h"
#include "ui/screens/ScreensGame.h"
#include "ui/screens/dailyrewards/DailyRewardItem.h"
#include "ui/service/UIService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using features::DailyRewardClaimResult;
using features::DailyRewardsService;
using frame::Data::GameValues;
using platform::Clock;
using stopgo::test::ScreensGame;
using types::EScreenType;
using ui::DailyRewardItem;
using ui::DailyRewardsScreen;

namespace {

std::int64_t Local(const char* text) {
    return *Clock::ParseLocal(text);
}

class DailyRewardsTest : public testing::Test {
protected:
    ScreensGame game;

    void SetUp() override {
        ASSERT_TRUE(game.RunToLobby());
        Clock::SetOverride(Local("2027-01-04T10:00"));
        // The order matters: the clock is fixed first, then whatever the start-up left in the
        // record is dropped, and only then does the service bring the empty record up to date.
        Progress() = {};
        Rewards().UpdateProgress();
    }
    void TearDown() override { Clock::SetOverride(std::nullopt); }

    DailyRewardsService& Rewards() { return game.Scope().Resolve<DailyRewardsService>(); }
    static frame::Data::Progress::DailyRewardsProgressData& Progress() {
        return GameValues::DailyRewardsProgressData();
    }
    // Day `claimed` + 1 is next, the last claim on the day before the clock's today.
    void ClaimedUpTo(int claimed) {
        // With 2, days 1 and 2 are taken and the last claim lies at 10:00 on 3 January, so day 3
        // can be claimed on the 4th. With 0 the time is 0 as well, which stands for no claim yet.
        Progress().ClaimedRewardsCount = claimed;
        Progress().LastClaimTime = claimed > 0 ? Clock::UtcNowSeconds() - 24 * 3600 : 0;
    }

    DailyRewardsScreen& OpenScreen() {
        game.Ui().ShowScreen(EScreenType::DailyRewardsScreen);
        // The cast to a reference throws if the service is of another type, while the pointer cast
        // below gives null, which the expectation after it reports.
        auto& ui = dynamic_cast<ui::UIService&>(game.Ui());
        auto* screen = dynamic_cast<DailyRewardsScreen*>(ui.CurrentScreen());
        EXPECT_NE(screen, nullptr);
        game.StepSeconds(1.5f); // faded in, cards and buttons popped in
        return *screen;
    }
    // A path that Find cannot resolve counts as not shown. The chest test relies on this for a
    // tooltip that comes and goes.
    static bool Shown(const char* name) {
        return platform::UiPath::Find(std::string("DailyRewardsScreen/") + name) != nullptr;
    }
    static std::string Buttons() {
        std::string shown;
        // This list, not the layout on screen, sets the order of the names in the result. Expected
        // strings have to follow it, with one space between names, as in "ClaimButton
        // ClaimDoubleButton".
        for (const char* name : {"ClaimButton", "ClaimDoubleButton", "ClaimBonusButton",
                                 "ClaimOneMoreRewardButton", "NoThanksButton"}) {
            if (Shown(name)) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }
};

TEST_F(DailyRewardsTest, ClaimsFollowLocalDatesAcrossMidnightSkippedDaysAndAClockSetBack) {
    auto& rewards = Rewards();
    DailyRewardClaimResult result;
    Clock::SetOverride(Local("2027-01-04T23:59"));
    ASSERT_TRUE(rewards.TryClaimReward(result));
    EXPECT_EQ(result.Day, 1);
    EXPECT_FALSE(rewards.TryClaimReward(result)) << "twice on one date";
    // A rule that waited for 24 hours to pass would refuse here; what counts is the local date.
    Clock::SetOverride(Local("2027-01-05T00:01"));
    EXPECT_TRUE(rewards.CanClaimReward()) << "two minutes later is another date";
    Clock::SetOverride(Local("2027-01-09T12:00")); // days skipped: the calendar just waits
    ASSERT_TRUE(rewards.TryClaimReward(result));
    EXPECT_EQ(result.Day, 2);
    // The claim time now lies in the future. The rule asks whether the dates differ, not whether
    // today is later, otherwise day 3 would stay locked until the 10th.
    Clock::SetOverride(Local("2027-01-07T12:00")); // set back: the claim of the 9th is not "today"
    EXPECT_TRUE(rewards.CanClaimReward());

    // The one-more reward: once per date, and it closes the normal claim of that date too.
    ASSERT_TRUE(rewards.TryClaimReward(result));
    // Day 3 has just used up the normal claim of the 7th, so day 4, now current, is on offer as
    // the extra reward.
    EXPECT_TRUE(rewards.IsOneMore(*rewards.GetCurrentReward()));
    ASSERT_TRUE(rewards.TryClaimOneMoreReward(result));
    EXPECT_EQ(result.Day, 4);
    EXPECT_FALSE(rewards.CanClaimOneMoreReward());
    EXPECT_FALSE(rewards.CanClaimReward());

    // After the last day nothing is claimable until a new date has started the cycle again.
    Progress().ClaimedRewardsCount = rewards.RewardsCount();
    EXPECT_FALSE(rewards.CanClaimReward());
    EXPECT_FALSE(rewards.CanClaimOneMoreReward());
    // The last claims were made on the 7th, so half a minute past midnight is a new date. The next
    // frame takes the full count back to 0, and day 1 is available again.
    Clock::SetOverride(Local("2027-01-08T00:00:30"));
    game.Step(); // the midnight watch runs on the game's clock
    EXPECT_EQ(Progress().ClaimedRewardsCount, 0);
    EXPECT_TRUE(rewards.IsAvailable(*rewards.GetCurrentReward()));
}

TEST_F(DailyRewardsTest, TheButtonsFollowTheDayAndWhatIsLeftToClaim) {
    // The day on offer is claimed + 1, so 2 leads to day 3. A claim made today turns the next day
    // into the one-more offer, unless that was used as well or all seven days are taken.
    const struct {
        int claimed;
        bool claimedToday;
        bool oneMoreUsedToday;
        const char* buttons;
    } cases[] = {
        {0, false, false, "ClaimButton ClaimDoubleButton"}, // day 1: coins
        {2, false, false, "ClaimButton ClaimBonusButton"},  // day 3: the chest
        {6, false, false, "ClaimButton ClaimBonusButton"},  // day 7: a skin
        {3, true, false, "ClaimOneMoreRewardButton NoThanksButton"},
        {4, true, true, "NoThanksButton"}, // nothing left today: the way out stays
        {7, true, false, "NoThanksButton"},
    };
    for (const auto& c : cases) {
        Progress().ClaimedRewardsCount = c.claimed;
        // A time of 0 never falls on the clock's date, so it reads as not claimed today. The last
        // row needs today's time: with an older date the full calendar would start over at day 1.
        Progress().LastClaimTime = c.claimedToday ? Clock::UtcNowSeconds() : 0;
        Progress().LastOneMoreRewardTime = c.oneMoreUsedToday ? Clock::UtcNowSeconds() : 0;
        OpenScreen();
        EXPECT_EQ(Buttons(), c.buttons) << "claimed " << c.claimed;
        // Going back to the lobby makes the next case open the screen afresh, so that its buttons
        // are built from the new record.
        game.Ui().ShowScreen(EScreenType::LobbyScreen);
    }
}

TEST_F(DailyRewardsTest, TheLobbyOffersTheDaysRewardAndItsDoubledClaimPaysWithOneFlight) {
    GameValues::SetCurrentLevel(1);
    // The screen is not opened by hand here: the level load leads to the lobby, and the offer has
    // to come up by itself before RunUntil gives up.
    game.Manager().LoadNextNormalLevel();
    ASSERT_TRUE(
        game.Game().RunUntil([&] { return game.CurrentScreen() == EScreenType::DailyRewardsScreen; }, 300));
    game.StepSeconds(1.5f);
    const int coins = game.Coins();
    // The doubled claim goes through a rewarded ad, so one has to be loaded before the tap; the
    // coins are checked only after it has been watched.
    game.SetRewardedLoaded();
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/ClaimDoubleButton"));
    game.WatchAd();
    game.StepSeconds(0.2f);
    EXPECT_EQ(game.Coins(), coins + 200) << "a 100-coin day doubled";
    auto& ui = dynamic_cast<ui::UIService&>(game.Ui());
    auto* screen = dynamic_cast<DailyRewardsScreen*>(ui.CurrentScreen());
    ASSERT_NE(screen, nullptr);
    // Cards count from 0, so Card(0) is the claimed day 1 and Card(1) is day 2, now open as the
    // extra reward. The doubled sum flies once, not once per 100 coins.
    EXPECT_EQ(screen->FlightsStarted(), 1);
    EXPECT_EQ(screen->Card(0)->CurrentState(), DailyRewardItem::State::Claimed);
    EXPECT_EQ(screen->Card(1)->CurrentState(), DailyRewardItem::State::OneMore);
    game.StepSeconds(3.f);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::DailyRewardsScreen) << "the one-more reward is still open";
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/NoThanksButton"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);

    game.Manager().LoadNextNormalLevel();
    ASSERT_TRUE(game.RunToLobby());
    // The extra frames give a late offer the time to appear, so staying in the lobby means that
    // none was made.
    game.Step(30);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen) << "today's reward is taken";
}

TEST_F(DailyRewardsTest, TheDailyRewardComesFirstInTheLobbysSeriesAndTheNextOfferFollowsWhenItIsLeft) {
    std::vector<types::EPopupType> popups;
    // Attached before the level load, so that a popup shown ahead of the daily reward would be
    // recorded too.
    auto watch = game.Ui().OnPopupShowed().Add([&](types::EPopupType type) { popups.push_back(type); });
    // These two values give the lobby a second thing to offer, the new bonus level, which has to
    // wait its turn behind the daily reward.
    GameValues::SetUnlockedBonusLevelsCount(1);
    GameValues::SetShowNewBonusLevel(true);
    GameValues::SetCurrentLevel(1);
    game.Manager().LoadNextNormalLevel();
    ASSERT_TRUE(
        game.Game().RunUntil([&] { return game.CurrentScreen() == EScreenType::DailyRewardsScreen; }, 300));
    EXPECT_TRUE(popups.empty());
    game.StepSeconds(1.5f);
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/ClaimButton"));
    game.StepSeconds(0.5f);
    // The normal claim leaves the one-more reward open, so the screen stays until it is declined;
    // only then does the series go on to the popup.
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/NoThanksButton"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
    EXPECT_EQ(popups, std::vector{types::EPopupType::BonusLevelPopup});
}

TEST_F(DailyRewardsTest, AChestDayWithNoCommonSkinLeftPaysTheFallback) {
    auto& characters = game.Scope().Resolve<features::CharacterService>();
    for (const auto* skin : characters.GetLockedCommonSkinPool()) {
        characters.UnlockCharacter(skin->Id);
    }
    ASSERT_FALSE(Rewards().HasCommonSkinReward());
    ClaimedUpTo(2);
    OpenScreen();
    const int coins = game.Coins();
    const auto& data = Rewards().StaticData();
    // Day 3 sits at index 2. Its own coins and the chest's coins are paid as usual, and the
    // fallback amount takes the place of the skin.
    const int expected = data.DailyRewards[2].Coins + data.DailyChest.Coins + data.FallbackCoinsAmount;
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/ClaimButton"));
    EXPECT_EQ(game.Coins(), coins + expected);
}

TEST_F(DailyRewardsTest, TheLastDayPaysItsSkinShowsItAndLeadsToTheLobby) {
    ClaimedUpTo(6);
    OpenScreen();
    auto& characters = game.Scope().Resolve<features::CharacterService>();
    // Read before the claim, because the skin is unlocked by the claim itself and not by the popup
    // that shows it later.
    const auto specialBefore = characters.GetLockedSpecialSkinPool().size();
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/ClaimButton"));
    EXPECT_EQ(characters.GetLockedSpecialSkinPool().size(), specialBefore - 1) << "the won skin is unlocked";
    // Day 7 is the last of the calendar, so there is no following day to offer as an extra.
    EXPECT_FALSE(Rewards().CanClaimOneMoreReward());
    game.StepSeconds(4.f);
    // The won skin pops in first; continue leads on.
    auto* popupObject = platform::UiPath::Find("SkinRewardPopup");
    ASSERT_NE(popupObject, nullptr);
    auto* popup = popupObject->GetComponent<ui::SkinRewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Character(), nullptr);
    EXPECT_TRUE(characters.IsCharacterUnlocked(popup->Character()->Id));
    EXPECT_NE(popup->Model(), nullptr);
    // The popup lies over the rewards screen, which stays current until continue is tapped.
    EXPECT_EQ(game.CurrentScreen(), EScreenType::DailyRewardsScreen);
    ASSERT_TRUE(game.Tap("SkinRewardPopup/ContinueButton"));
    game.StepSeconds(1.f);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
}

TEST_F(DailyRewardsTest, APressOnTheChestTellsWhatIsInsideUntilTheNextTouch) {
    OpenScreen();
    EXPECT_FALSE(Shown("Day3/Chest/Tooltip"));
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/Day3/Chest/Box"));
    EXPECT_TRUE(Shown("Day3/Chest/Tooltip/SkinPart"));
    EXPECT_TRUE(Shown("Day3/Chest/Tooltip/CoinsPart"));
    // This tap is aimed at a point of the screen and not at a button, so the tooltip has to close
    // on the touch itself.
    game.Game().Tap(game.Game().ScreenCenter());
    EXPECT_FALSE(Shown("Day3/Chest/Tooltip"));
}

TEST_F(DailyRewardsTest, AClaimRefusedAfterTheAdChangesNothing) {
    OpenScreen();
    game.SetRewardedLoaded();
    ASSERT_TRUE(game.Tap("DailyRewardsScreen/ClaimDoubleButton"));
    // While the ad plays the day is claimed elsewhere (another device's record, a date change).
    Progress().ClaimedRewardsCount = 1;
    Progress().LastClaimTime = Clock::UtcNowSeconds();
    // Read after the record was changed by hand, so only the claim that follows the ad could still
    // move the amount.
    const int coins = game.Coins();
    game.WatchAd();
    game.StepSeconds(1.f);
    EXPECT_EQ(game.Coins(), coins);
    // A claim that went through would have made this 2.
    EXPECT_EQ(Progress().ClaimedRewardsCount, 1);
}

// A table with days 1 and 3 but no day 2, to show what the service does when the count points at a
// day that has no row. It is filled in the constructor, so Load() has nothing to do.
class GappedTable final : public frame::IStaticDataService {
public:
    GappedTable() { _data.DailyRewards = {{1, 100, false, false}, {3, 300, false, false}}; }
    const frame::DailyRewardsStaticData& DailyRewardsStaticData() const override { return _data; }
    void Load() override {}

private:
    frame::DailyRewardsStaticData _data;
};

TEST_F(DailyRewardsTest, ATableWithAGapRefusesTheMissingDayAndKeepsTheRecord) {
    GappedTable table;
    // A second service that reads the gapped table, while the progress record is the same global
    // one the game uses.
    DailyRewardsService rewards(table, game.Scope().Resolve<features::CharacterService>());
    EXPECT_FALSE(DailyRewardsService::IsWellFormed(table.DailyRewardsStaticData()));
    // One day claimed makes day 2 the next one, which is the gap.
    ClaimedUpTo(1);
    const auto before = Progress();
    DailyRewardClaimResult result;
    // The date rule alone is satisfied, so this still says yes. The absent row is noticed in the
    // claim, which refuses, logs an error and leaves the record as it was.
    EXPECT_TRUE(rewards.CanClaimReward());
    EXPECT_FALSE(rewards.TryClaimReward(result));
    EXPECT_EQ(Progress(), before);
    EXPECT_TRUE(game.HasError("has no such day"));
}

TEST(DailyRewardsReminderTest, FiresAtTwoInTheAfternoonOfTheNextDayThatHasAReward) {
    using features::DailyRewardsNotificationService;
    // With true, today still counts if 14:00 lies ahead; with false, the reminder moves to
    // tomorrow even in the morning.
    EXPECT_EQ(DailyRewardsNotificationService::NextFireTime(true, Local("2027-01-04T10:00")),
              Local("2027-01-04T14:00"));
    EXPECT_EQ(DailyRewardsNotificationService::NextFireTime(true, Local("2027-01-04T15:00")),
              Local("2027-01-05T14:00"));
    EXPECT_EQ(DailyRewardsNotificationService::NextFireTime(false, Local("2027-01-04T10:00")),
              Local("2027-01-05T14:00"));
    // Exactly 14:00 counts as past: the fire time has to be later than now, so the reminder moves
    // on by a day.
    EXPECT_EQ(DailyRewardsNotificationService::NextFireTime(true, Local("2027-01-04T14:00")),
              Local("2027-01-05T14:00"));
}

} // namespace
