/*
 * Checks the screen that follows a failed run: the percent it prints, when the run's coins reach
 * the player's total, the timed revive offer and the restart. Apart from the percent table, the
 * tests drive the whole game headlessly: the fixture runs to the lobby and subscribes to the hub,
 * then Fail loads a level, starts it and forces the PreFail state. Remote values and ad fill are
 * set before Fail, because the choice between offer and restart is made as the screen opens.
 * Results are read from the UI by path, from both coin counts and from the recorded hub events.
 */
#include "ui/screens/failed/LevelFailedScreen.h"
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/flow/LevelScore.h"
#include "integration/ads/AdsService.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/screens/ScreensGame.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace stopgo;
using frame::Data::GameValues;
using gameplay::LevelScore;
using stopgo::test::ScreensGame;
using types::EScreenType;
using types::GameStateType;
using ui::LevelFailedScreen;

namespace {

// 0-based, so this is the level the lobby shows as LEVEL 5 in its hard row. The revive test
// depends on a hard level, as it checks that HardLevelFx stays away.
constexpr int kHardLevel = 4;
constexpr int kRunCoins = 5;

class LevelFailedScreenTest : public testing::Test {
protected:
    ScreensGame game;
    std::vector<types::LevelFinishData> restarts;
    std::vector<std::string> interstitials;
    // Declared after the two vectors its handlers append to, so it is destroyed before them.
    platform::SubscriptionBag watches;
    int coinsBefore = 0;

    void SetUp() override {
        ASSERT_TRUE(game.RunToLobby());
        watches += frame::Data::Hub::Restart.Subscribe(
            [this](const types::LevelFinishData& data) { restarts.push_back(data); });
        watches += frame::Data::Hub::ShowInterstitial.Subscribe(
            [this](const std::string& placement) { interstitials.push_back(placement); });
    }

    // Runs the level and stops it by a hit at that progress, with the run's coins taken.
    void Fail(float progress, int levelIndex = kHardLevel) {
        ASSERT_TRUE(game.LoadLevel(levelIndex));
        ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
        // Read before the state change: without an offer the coins are credited as the screen
        // opens, and a later reading would already include them.
        coinsBefore = game.Coins();
        LevelScore::SetCoins(kRunCoins);
        GameValues::SetCurrentProgress(progress);
        // Setting the state directly spares the test a real collision. Coins and progress have to
        // be in place by now, since the screen uses them when it opens.
        game.Manager().SetState(GameStateType::PreFail);
        ASSERT_EQ(game.CurrentScreen(), EScreenType::LevelFailedScreen);
        game.Step(); // touches reach what the last frame's UI pass laid out
    }
    bool Shown(const char* path) { return platform::UiPath::Find(path) != nullptr; }
    // False for a missing object, for one without a Button and for a button that is not
    // interactable.
    bool Usable(const char* path) {
        auto* object = platform::UiPath::Find(path);
        auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    std::string PercentText() {
        auto* text = platform::UiPath::Find("LevelFailedScreen/Percentage/Text");
        return text ? text->GetComponent<platform::Text>()->GetText() : "";
    }
};

} // namespace

TEST(LevelFailedPercent, RoundsUpInSinglePrecisionAndNeverReads100) {
    struct Case {
        float progress;
        int percent;
    };
    // The percent is the progress times 100, rounded up and held to 0..99: 0.431 gives 43.1 and so
    // 44, while 0.991 gives 99.1, which would round to 100 and is capped at 99. 0.07f lies
    // slightly above 0.07, so a product in double precision would round up to 8; in float it is
    // exactly 7. 0.14f behaves the same way at 14. Negative and NaN progress read 0.
    for (const Case& c : {Case{0.991f, 99}, Case{0.981f, 99}, Case{0.5f, 50}, Case{0.f, 0}, Case{1.f, 99},
                          Case{0.07f, 7}, Case{0.14f, 14}, Case{0.431f, 44}, Case{-0.2f, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        EXPECT_EQ(LevelFailedScreen::Percent(c.progress), c.percent) << c.progress;
    }
}

TEST_F(LevelFailedScreenTest, WithoutAnAdTheCoinsAreCreditedAtOnceAndRestartStartsTheLevelAgain) {
    // The harness's ad network fills nothing by default, so there is no rewarded ad to offer and
    // the screen goes straight to its restart state.
    Fail(0.43f);
    EXPECT_EQ(PercentText(), "43%");
    EXPECT_FALSE(Shown("LevelFailedScreen/ContinueButton"));
    EXPECT_EQ(game.Coins(), coinsBefore + kRunCoins);
    EXPECT_EQ(LevelScore::Coins(), 0);

    ASSERT_TRUE(game.Tap("LevelFailedScreen/RestartButton"));
    EXPECT_EQ(interstitials, std::vector<std::string>{"level_failed_screen"});
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_FLOAT_EQ(restarts[0].Progress, 0.43f);
    EXPECT_EQ(restarts[0].ReviveCount, 0);
    ASSERT_TRUE(game.RunToLobby());
    EXPECT_EQ(game.Coins(), coinsBefore + kRunCoins) << "the Fail state's zeroing took nothing away";
    // The extra second would reveal a restart sent again after the lobby is back.
    game.StepSeconds(1.f);
    EXPECT_EQ(restarts.size(), 1u);
}

TEST_F(LevelFailedScreenTest, TheReviveOfferCountsDownAndCanBeDeclinedOnlyInItsSecondHalf) {
    game.SetRemoteValues({{"Ads_Continue_Timeout", "6"}});
    // Only rewarded ads are filled here; interstitials stay on the no-fill list, so the later
    // restart is not covered by a full-screen ad.
    game.SetRewardedLoaded();
    Fail(0.5f);
    EXPECT_TRUE(Shown("LevelFailedScreen/ContinueButton"));
    EXPECT_FALSE(Shown("LevelFailedScreen/RestartButton"));
    EXPECT_FALSE(Shown("LevelFailedScreen/NoThanksText"));
    EXPECT_FALSE(Usable("LevelFailedScreen/NoThanksButton"));
    EXPECT_EQ(LevelScore::Coins(), kRunCoins) << "nothing is credited while the offer runs";

    // With a 6 s timeout the second half starts at 3 s: 2.9 s is still before it, 3.1 s is past
    // it, and the 3 s stepped further down reach 6.1 s, beyond the end of the offer.
    game.StepSeconds(2.9f);
    EXPECT_FALSE(Shown("LevelFailedScreen/NoThanksText"));
    game.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("LevelFailedScreen/NoThanksText"));
    EXPECT_TRUE(Usable("LevelFailedScreen/NoThanksButton"));
    EXPECT_FALSE(game.Ads().IsMRecShown());

    game.StepSeconds(3.f);
    EXPECT_FALSE(Shown("LevelFailedScreen/ContinueButton")) << "the offer ended at 6 s";
    EXPECT_TRUE(Shown("LevelFailedScreen/RestartButton"));
    EXPECT_EQ(game.Coins(), coinsBefore + kRunCoins);
    EXPECT_TRUE(game.Ads().IsMRecShown());
    game.StepSeconds(1.f);
    EXPECT_EQ(game.Coins(), coinsBefore + kRunCoins) << "credited once";

    ASSERT_TRUE(game.Tap("LevelFailedScreen/RestartButton"));
    EXPECT_FALSE(game.Ads().IsMRecShown());
    ASSERT_TRUE(game.RunToLobby());
}

TEST_F(LevelFailedScreenTest, ContinueRevivesTheRunWithItsCoinsAndWithoutTheFanfareAgain) {
    game.SetRemoteValues({{"Ads_Continue_Timeout", "6"}});
    game.SetRewardedLoaded();
    Fail(0.3f);
    ASSERT_TRUE(game.Tap("LevelFailedScreen/ContinueButton"));
    // Waits out the ad's full second before closing it, so the reward is earned and the revive
    // goes through.
    game.WatchAd();
    EXPECT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Revive);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::InGameScreen);
    EXPECT_EQ(GameValues::ReviveCount(), 1);
    EXPECT_EQ(LevelScore::Coins(), kRunCoins) << "the run goes on with its coins";
    // The coins stay with the run and are not added to the player's total yet; crediting them here
    // as well would count them twice at the next failure.
    EXPECT_EQ(game.Coins(), coinsBefore);
    game.StepSeconds(0.3f);
    EXPECT_FALSE(Shown("InGameScreen/HardLevelFx")) << "a continued run had its fanfare already";
    EXPECT_FALSE(Shown("LevelFailedScreen"));

    // A second failure in the same run offers the revive again.
    game.Manager().SetState(GameStateType::PreFail);
    EXPECT_TRUE(Shown("LevelFailedScreen/ContinueButton"));
}

TEST_F(LevelFailedScreenTest, ACancelledReviveEndsTheOfferAndRestartWaitsOutTheContinuePress) {
    game.SetRemoteValues({{"Ads_Continue_Timeout", "6"}});
    game.SetRewardedLoaded();
    // Takes effect for ads shown from now on, so it has to come before the continue press.
    game.CloseAdsEarly();
    Fail(0.3f);
    ASSERT_TRUE(game.Tap("LevelFailedScreen/ContinueButton"));
    game.WatchAd();
    game.Step();
    EXPECT_FALSE(Shown("LevelFailedScreen/ContinueButton"));
    EXPECT_EQ(game.Coins(), coinsBefore + kRunCoins);

    // The ad was closed halfway through its 1 s, so only about half a second has passed since the
    // continue press. The tap does reach the button, but no restart may come of it.
    ASSERT_TRUE(game.Tap("LevelFailedScreen/RestartButton"));
    EXPECT_TRUE(restarts.empty()) << "within 3 s of the continue press";
    game.StepSeconds(3.f);
    ASSERT_TRUE(game.Tap("LevelFailedScreen/RestartButton"));
    // Exactly one: the early press was dropped, not kept for later.
    EXPECT_EQ(restarts.size(), 1u);
    ASSERT_TRUE(game.RunToLobby());
}

TEST_F(LevelFailedScreenTest, AZeroTimeoutMakesNoOfferEvenWithAnAdReady) {
    game.SetRemoteValues({{"Ads_Continue_Timeout", "0"}});
    game.SetRewardedLoaded();
    Fail(0.3f);
    EXPECT_FALSE(Shown("LevelFailedScreen/ContinueButton"));
    EXPECT_TRUE(Shown("LevelFailedScreen/RestartButton"));
    EXPECT_EQ(game.Coins(), coinsBefore + kRunCoins);
    game.Step(5);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(LevelFailedScreenTest, AnAdCancelledWhileTheScreenIsHiddenChangesNothing) {
    Fail(0.3f);
    ASSERT_TRUE(game.Tap("LevelFailedScreen/RestartButton"));
    ASSERT_TRUE(game.RunToLobby());
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    // A new run is under way with 4 coins. If the hidden screen still reacted to ad events, it
    // would move them to the player's total, and both checks below would notice.
    LevelScore::SetCoins(4);
    const int coins = game.Coins();
    // Two ways an offer can end without a reward, a cancelled ad and a failed one, are fired
    // straight at the hub with no ad playing.
    frame::Data::Hub::AdWatch.Fire({types::AdType::Rewarded, "1", "unlock_character", "canceled", "default"});
    frame::Data::Hub::OnRewardedAdFailed.Fire(LevelFailedScreen::kRewardedNoFillError);
    game.Step();
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(LevelScore::Coins(), 4);
}

TEST_F(LevelFailedScreenTest, RestartReturnsToTheLobbyWhosePlayWorksWhileTheScreenFadesOut) {
    Fail(0.3f);
    // Taken while the button is in place, because the press further down needs the same spot after
    // the screen has begun to fade.
    const auto restartAt = platform::UiPath::InputPosition("LevelFailedScreen/RestartButton");
    ASSERT_TRUE(restartAt);
    ASSERT_TRUE(game.Tap("LevelFailedScreen/RestartButton"));
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);
    EXPECT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Start);
    ASSERT_TRUE(Shown("LevelFailedScreen")) << "still fading out over the lobby";

    // The fading screen still lies over the lobby, so this tap succeeds only if the fade lets
    // touches through.
    ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
    ASSERT_EQ(gameplay::GameStateMachine::CurrentState(), GameStateType::Launch) << "the fade took the touch";

    // A finger put down where the fading restart button is, and lifted once the screen is back
    // after a hit, is a press on the run and no restart.
    ASSERT_TRUE(Shown("LevelFailedScreen"));
    // Press and release are split around the state change: the finger goes down on the fading
    // button and comes up once the same screen is active again. The count stays at the one restart
    // from the first tap.
    game.Game().Press(*restartAt);
    game.Manager().SetState(GameStateType::PreFail);
    game.Game().Release();
    game.Step();
    EXPECT_EQ(restarts.size(), 1u);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LevelFailedScreen);
}
