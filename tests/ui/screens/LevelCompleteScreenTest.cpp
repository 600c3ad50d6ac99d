/*
 * Follows a won level from its finish to the next lobby: what the complete screen shows and pays,
 * when it offers a multiplied reward for an ad, when it asks for an interstitial, and how its coin
 * effect ends. The fixture wins a level by setting the manager's states directly, and records
 * level loads and ad requests from the hub. Tests then tap one of the collect buttons, run on to
 * the lobby and compare the wallet with the amount noted earlier. Remote values and a loaded ad
 * are set before Win(), because the offer is settled by the time the screen is up.
 */
#include "ui/screens/complete/LevelCompleteScreen.h"
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/LevelConfig.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/LevelScore.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/screens/ScreensGame.h"
#include "ui/widgets/VisualEffectUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace stopgo;
using stopgo::test::ScreensGame;
using types::EScreenType;
using types::GameStateType;
using types::LevelType;
using ui::LevelCompleteScreen;

namespace {

constexpr int kHardLevel = 4;

class LevelCompleteScreenTest : public testing::Test {
protected:
    ScreensGame game;
    int levelLoads = 0;
    std::vector<std::string> interstitials;
    std::vector<std::string> rewarded;
    platform::SubscriptionBag watches;

    void SetUp() override { ASSERT_TRUE(game.RunToLobby()); }

    // Wins the level with that many coins taken in the run, the way the finish pays it.
    void Win(int levelIndex, int runCoins) {
        ASSERT_TRUE(game.LoadLevel(levelIndex));
        ASSERT_TRUE(game.Tap("LobbyScreen/PlayButton"));
        // The run's coins have to be in place before the Finish state, which pays them; Complete
        // then brings up the screen.
        gameplay::LevelScore::SetCoins(runCoins);
        game.Manager().SetState(GameStateType::Finish);
        game.Manager().SetState(GameStateType::Complete);
        ASSERT_EQ(game.CurrentScreen(), EScreenType::LevelCompleteScreen);
        game.Step(); // touches reach what the last frame's UI pass laid out
        // Subscribed last, so the load made by Win() itself is not counted and a later count of 1
        // means the move to the next level. A second Win() in one test would subscribe again and
        // count twice.
        watches +=
            frame::Data::Hub::LevelLoaded.Subscribe([this](int, const types::LevelData&) { ++levelLoads; });
        watches += frame::Data::Hub::ShowInterstitial.Subscribe(
            [this](const std::string& placement) { interstitials.push_back(placement); });
        watches += frame::Data::Hub::AdAvailable.Subscribe([this](const types::AdWatchedData& data) {
            // Other kinds of ad are announced through the same event, so only rewarded ones are
            // kept.
            if (data.AdType == types::AdType::Rewarded) {
                rewarded.push_back(data.Placement);
            }
        });
    }
    // Needs the screen to be up: the lookup is not checked, so call this only after Win().
    LevelCompleteScreen& Screen() {
        return *platform::UiPath::Find("LevelCompleteScreen")->GetComponent<LevelCompleteScreen>();
    }
    std::string CoinsText() {
        auto* text = platform::UiPath::Find("LevelCompleteScreen/Reward/Coins/Text");
        return text ? text->GetComponent<platform::Text>()->GetText() : "";
    }
    // Reads the wallet counter of the currency panel, which can lag behind the real amount while
    // coins are flying. The text must be present before it is passed to std::stoi, which throws on
    // an empty string.
    static std::string CounterText() {
        auto* text = platform::UiPath::Find("CurrencyPanel/Coins/CountArea/Count");
        return text ? text->GetComponent<platform::Text>()->GetText() : "";
    }
    // Null also stands for a button that cannot be found at its path, which the tests use to tell
    // that it is not on offer yet.
    platform::Button* Button(const char* path) {
        auto* object = platform::UiPath::Find(path);
        return object ? object->GetComponent<platform::Button>() : nullptr;
    }
};

} // namespace

TEST(LevelCompleteCoins, AreTheDifficultysRewardPlusTheRunsCoinsAndNeverOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    frame::LevelConfig hard;
    hard.difficulty = types::Difficulty::hard;
    frame::LevelConfig veryHard;
    veryHard.difficulty = types::Difficulty::veryHard;
    struct Case {
        LevelType type;
        const frame::LevelConfig* config;
        int perLevel;
        int runCoins;
        int coins;
    };
    // With 50 per level a hard level gives 100, a very hard one 120 and one without a config 50,
    // each plus the run's coins. A bonus level pays the run's coins alone, whatever its config.
    // Sums beyond the int range stop at its maximum, and -80 + 7 = -73 is raised to 0.
    for (const Case& c :
         {Case{LevelType::Normal, &hard, 50, 7, 107}, Case{LevelType::Normal, &veryHard, 50, 0, 120},
          Case{LevelType::Normal, nullptr, 50, 3, 53}, Case{LevelType::Bonus, &hard, 50, 9, 9},
          Case{LevelType::Normal, &hard, 50, kMax, kMax}, Case{LevelType::Normal, nullptr, kMax, kMax, kMax},
          Case{LevelType::Normal, nullptr, -80, 7, 0}}) {
        EXPECT_EQ(LevelCompleteScreen::CoinsFor(c.type, c.config, c.perLevel, c.runCoins), c.coins)
            << c.perLevel << " + " << c.runCoins;
    }
}

TEST_F(LevelCompleteScreenTest, AHardLevelWithSevenCoinsShowsPlus107AndThePlainCollectMovesOnOnce) {
    const int before = game.Coins();
    Win(kHardLevel, 7);
    EXPECT_EQ(CoinsText(), "+107");
    EXPECT_EQ(game.Coins(), before + 107) << "the finish paid what the screen shows";
    EXPECT_EQ(platform::UiPath::Find("LevelCompleteScreen/CollectXButton"), nullptr) << "no ad: no offer";

    // Two presses in one frame: the first closes the screen within its handling.
    ASSERT_TRUE(platform::UiPath::Tap("LevelCompleteScreen/CollectButton"));
    // Both presses use UiPath::Tap directly so that they fall in the same frame. The result is
    // ignored here, since the button may already be gone.
    platform::UiPath::Tap("LevelCompleteScreen/CollectButton");
    ASSERT_TRUE(game.RunToLobby());
    EXPECT_EQ(levelLoads, 1);
    EXPECT_EQ(interstitials, std::vector<std::string>{"level_complete_screen"});
    // A second press that got through would show up as another load, another interstitial or a
    // level index of 6.
    EXPECT_EQ(frame::Data::GameValues::CurrentLevel(), kHardLevel + 1);
    EXPECT_EQ(game.Coins(), before + 107);
}

TEST_F(LevelCompleteScreenTest, WatchingTheAdPaysTheMultipliedRewardOnce) {
    // The chances are only 0 or 1, so nothing is left to luck: the offer is made and its
    // multiplier is the first one, 3.
    game.SetRemoteValues({{"Ads_Reward_First_Chance", "1"},
                          {"Ads_Reward_Second_Chance", "0"},
                          {"Ads_Reward_Multiplier_1", "3"},
                          {"Level_Complete_Rewarded_Video_Chance", "1"}});
    game.SetRewardedLoaded();
    const int before = game.Coins();
    Win(kHardLevel, 7);
    ASSERT_TRUE(Screen().IsOfferMade());
    EXPECT_EQ(Screen().Multiplier(), 3);
    EXPECT_FALSE(Screen().CanShowInterstitial()) << "with the offer made, the plain collect asks for none";
    EXPECT_EQ(Button("LevelCompleteScreen/CollectButton"), nullptr) << "the plain collect comes later";
    game.StepSeconds(1.6f);
    EXPECT_NE(Button("LevelCompleteScreen/CollectButton"), nullptr);

    ASSERT_TRUE(game.Tap("LevelCompleteScreen/CollectXButton"));
    EXPECT_EQ(rewarded, std::vector<std::string>{"level_complete_screen"});
    game.WatchAd();
    EXPECT_EQ(CoinsText(), "+321");
    // The whole reward is 3 x 107 = 321. The finish has already paid 107 of it, so the ad adds the
    // remaining 214.
    EXPECT_EQ(game.Coins(), before + 107 + 214) << "paid as the coins take off";
    EXPECT_TRUE(ui::VisualEffectUI::AnimationActive());
    EXPECT_EQ(CounterText(), std::to_string(before + 107)) << "the counter waits for the coins";
    std::vector<int> counted;
    // The frame limit turns an effect that never ends into a failed expectation instead of an
    // endless loop.
    for (int frame = 0; frame < 300 && ui::VisualEffectUI::AnimationActive(); ++frame) {
        game.Step();
        const int shown = std::stoi(CounterText());
        // Only changes are kept, so the length of the list is the number of different amounts the
        // counter has shown.
        if (counted.empty() || counted.back() != shown) {
            counted.push_back(shown);
        }
    }
    EXPECT_FALSE(ui::VisualEffectUI::AnimationActive()) << "the effect ends once the coins have landed";
    EXPECT_GT(counted.size(), 3u) << "the counter counts up while the coins land";
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_EQ(counted.back(), before + 107 + 214);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LevelCompleteScreen) << "it fades out after the show";
    ASSERT_TRUE(game.RunToLobby());
    EXPECT_EQ(game.Coins(), before + 107 + 214);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_TRUE(interstitials.empty());
}

TEST_F(LevelCompleteScreenTest, AMultiplierBelowOneNeverCostsCoins) {
    game.SetRemoteValues({{"Ads_Reward_First_Chance", "1"},
                          {"Ads_Reward_Second_Chance", "0"},
                          {"Ads_Reward_Multiplier_1", "0"}});
    game.SetRewardedLoaded();
    Win(kHardLevel, 7);
    // Zero would make the reward 0 x 107, less than the finish has already paid. Raised to 1, the
    // total stays at 107 and the ad adds nothing.
    EXPECT_EQ(Screen().Multiplier(), 1);
    EXPECT_TRUE(game.HasError("reward multiplier 0"));
    // Read after the win, so it already holds the finish's payment and must not move again.
    const int paid = game.Coins();
    ASSERT_TRUE(game.Tap("LevelCompleteScreen/CollectXButton"));
    game.WatchAd();
    ASSERT_TRUE(game.RunToLobby());
    EXPECT_EQ(game.Coins(), paid);
}

TEST_F(LevelCompleteScreenTest, WithAZeroChanceNoOfferIsMadeAndThePlainCollectAsksForAnInterstitial) {
    game.SetRemoteValues({{"Level_Complete_Rewarded_Video_Chance", "0"}});
    // An ad is ready, so the offer can only be held back by the zero chance.
    game.SetRewardedLoaded();
    Win(0, 2);
    EXPECT_FALSE(Screen().IsOfferMade());
    ASSERT_TRUE(game.Tap("LevelCompleteScreen/CollectButton"));
    EXPECT_EQ(interstitials, std::vector<std::string>{"level_complete_screen"});
    ASSERT_TRUE(game.RunToLobby());
}

TEST_F(LevelCompleteScreenTest, AnAdThatDoesNotPayLeavesThePlainCollectUsableTwoSecondsLater) {
    game.SetRewardedLoaded();
    game.CloseAdsEarly();
    game.SetRemoteValues({{"Level_Complete_Rewarded_Video_Chance", "1"}});
    const int before = game.Coins();
    Win(kHardLevel, 7);
    game.StepSeconds(1.6f);
    ASSERT_TRUE(game.Tap("LevelCompleteScreen/CollectXButton"));
    game.WatchAd();
    // The two waits, 1.5 s and then 0.6 s, lie on either side of the two-second lock, so both the
    // locked and the released state are seen.
    game.StepSeconds(1.5f);
    ASSERT_NE(Button("LevelCompleteScreen/CollectButton"), nullptr);
    EXPECT_FALSE(Button("LevelCompleteScreen/CollectButton")->Interactable());
    EXPECT_FALSE(Button("LevelCompleteScreen/CollectXButton")->Interactable());
    game.StepSeconds(0.6f);
    EXPECT_TRUE(Button("LevelCompleteScreen/CollectButton")->Interactable());
    ASSERT_TRUE(game.Tap("LevelCompleteScreen/CollectButton"));
    ASSERT_TRUE(game.RunToLobby());
    // The plain reward from the finish is all that was paid, as the ad was closed early.
    EXPECT_EQ(game.Coins(), before + 107);
    EXPECT_EQ(levelLoads, 1);
}

// The coin effect must never hold the screen: neither when its screen goes away mid-way, nor when a
// second effect starts while the first still plays, nor when its coins never land.
class LevelCompleteCoinsEffectTest : public LevelCompleteScreenTest {
protected:
    ui::VisualEffectUI& Effect() {
        return *platform::UiPath::Find("LevelCompleteScreen/Reward/CoinsFx")
                    ->GetComponent<ui::VisualEffectUI>();
    }
    void WinWithTheScreenShown() {
        Win(kHardLevel, 7);
        // One more frame before the check below, because an effect that is not active could not
        // answer the CoinsFX event.
        game.Step();
        ASSERT_TRUE(Effect().IsActiveAndEnabled());
    }
    // Frames until the effect has ended, at most limit.
    int FramesUntilTheEffectEnds(int limit = 600) {
        int frames = 0;
        // If the effect does not end, the limit itself comes back, so callers recognise a stuck
        // effect by comparing with it.
        while (ui::VisualEffectUI::AnimationActive() && frames < limit) {
            game.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(LevelCompleteCoinsEffectTest, DisablingTheScreenMidWayEndsTheEffect) {
    WinWithTheScreenShown();
    ui::VisualEffectUI::CoinsFX().Fire();
    game.Step(10);
    ASSERT_TRUE(ui::VisualEffectUI::AnimationActive());
    ASSERT_EQ(Effect().FlightsStarted(), 1);
    // The check follows with no frame between, so disabling the screen must end the effect by
    // itself, without waiting for the coins.
    platform::UiPath::Find("LevelCompleteScreen")->SetActive(false);
    EXPECT_FALSE(ui::VisualEffectUI::AnimationActive());
    game.Step(120);
    EXPECT_FALSE(ui::VisualEffectUI::AnimationActive()) << "the first flight's landing changes nothing";
}

TEST_F(LevelCompleteCoinsEffectTest, ASecondEffectReplacesTheFirstAndHoldsUntilItsOwnCoinsLand) {
    WinWithTheScreenShown();
    ui::VisualEffectUI::CoinsFX().Fire();
    // One undisturbed effect is timed first as the yardstick. It has to outlast the start delay,
    // or no flight would have been measured, and stay below the limit, or it never ended.
    const int single = FramesUntilTheEffectEnds();
    ASSERT_GT(single, ui::VisualEffectUI::kStartDelayFrames);
    ASSERT_LT(single, 600);

    ui::VisualEffectUI::CoinsFX().Fire();
    // The second effect starts 20 frames into the first. If the first landing ended it, it would
    // last about 20 frames less than the yardstick; the bounds below allow one frame either way.
    game.Step(20);
    ui::VisualEffectUI::CoinsFX().Fire();
    const int second = FramesUntilTheEffectEnds();
    EXPECT_GE(second, single - 1) << "the first flight's landing does not end the second effect";
    EXPECT_LT(second, single + 2);
    // One flight for the yardstick and two for the overlapping pair: the second effect starts its
    // own and does not reuse the first.
    EXPECT_EQ(Effect().FlightsStarted(), 3);
}

TEST_F(LevelCompleteCoinsEffectTest, CoinsThatNeverLandAreGivenUpAfterTheTimeOut) {
    WinWithTheScreenShown();
    // With a time scale of 0 the coins can never arrive. The time-out still has to run, so it
    // cannot depend on scaled time.
    platform::Time::SetTimeScale(0.f); // the flight's tweens stand still
    ui::VisualEffectUI::CoinsFX().Fire();
    // The limit is raised so that the time-out, and not the frame count, ends the loop.
    const int frames = FramesUntilTheEffectEnds(1000);
    // The time-out starts counting only after the start delay, so the delay's frames, turned into
    // seconds by the fixed step, are added to the expected duration.
    EXPECT_NEAR(frames * test::HeadlessGame::kStep,
                ui::VisualEffectUI::kMaxEffectSeconds +
                    ui::VisualEffectUI::kStartDelayFrames * test::HeadlessGame::kStep,
                0.05f);
    EXPECT_FALSE(ui::VisualEffectUI::AnimationActive());
    // The scale is static and would otherwise leave the tests that follow standing still.
    platform::Time::SetTimeScale(1.f);
}
