/*
 * Drives the daily missions screen inside a whole running game, from the lobby tab to claimed
 * rewards, with the clock held at a fixed local date. The fixture brings the game to the lobby,
 * and Open() loads the level that unlocks the tab and taps it. Tests then write the global
 * progress record directly, refresh the view, tap by object path and step frames until coin
 * flights and skin popups have played out. The claim logic is also run on presenters built by
 * hand, where visibility and the claim's outcome can be chosen freely.
 */
#include "ui/screens/dailymissions/DailyMissionsScreen.h"
#include "features/dailymissions/DailyMissionsService.h"
#include "frame/records/DailyMissionsProgressData.h"
#include "frame/state/GameValues.h"
#include "platform/core/Clock.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/base/BaseScreen.h"
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "ui/screens/ScreensGame.h"
#include "ui/screens/dailymissions/DailyMissionsButtonView.h"
#include "ui/screens/dailymissions/DailyMissionsCardView.h"
#include "ui/screens/dailymissions/DailyMissionsRewardPresenter.h"
#include "ui/service/UIService.h"
#include "ui/widgets/UiKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using features::DailyMissionsService;
using frame::Data::GameValues;
using platform::Clock;
using stopgo::test::ScreensGame;
using types::EScreenType;
using ui::DailyMissionsCardView;
using ui::DailyMissionsRewardPresenter;
using ui::DailyMissionsScreen;

namespace {

std::int64_t Local(const char* text) {
    // The parse result is dereferenced unchecked, so the text must be a valid local date and time;
    // seconds may be left out, as the calls below show.
    return *Clock::ParseLocal(text);
}

class DailyMissionsScreenTest : public testing::Test {
protected:
    ScreensGame game;

    void SetUp() override {
        ASSERT_TRUE(game.RunToLobby());
        // Set after the start-up, which therefore ran on the clock as it was before. Open() calls
        // Refresh() once this override stands.
        Clock::SetOverride(Local("2027-01-04T10:00"));
    }
    // The override is static and outlives the fixture; left in place it would fix the date for the
    // tests that run afterwards.
    void TearDown() override { Clock::SetOverride(std::nullopt); }

    DailyMissionsService& Missions() { return game.Scope().Resolve<DailyMissionsService>(); }
    ui::UIService& Ui() { return game.Scope().Resolve<ui::UIService>(); }
    DailyMissionsScreen* Screen() { return dynamic_cast<DailyMissionsScreen*>(Ui().CurrentScreen()); }

    // Level index 2 (the tab unlocks), then the MISSIONS tab tapped.
    DailyMissionsScreen& Open() {
        EXPECT_TRUE(game.LoadLevel(2));
        Missions().Refresh();
        EXPECT_TRUE(game.Tap("TabBar/DailyMissionsTab"));
        game.Step(60); // the screen's fade-in
        EXPECT_EQ(game.CurrentScreen(), EScreenType::DailyMissionsScreen);
        return *Screen();
    }

    // Writes straight into the global record without going through the service, so callers run
    // RefreshView() next to bring an open screen in line with it.
    static void CompleteAll() {
        for (auto& m : GameValues::DailyMissionsProgressData().Missions) {
            m.Progress = m.Target;
            m.Completed = true;
        }
    }

    // A null button or one without a label reads as an empty string, so a comparison fails with a
    // message where a dereference would crash.
    static std::string Caption(ui::DailyMissionsButtonView* button) {
        auto* text = button && button->Button() ? ui::UiKit::ButtonLabel(*button->Button()) : nullptr;
        return text ? std::string(text->GetText()) : "";
    }
    // Looks at direct children only and at the icon's own active flag, so a hidden parent does not
    // turn the answer to false. A button with no such child also gives false.
    static bool AdIcon(ui::DailyMissionsButtonView* button) {
        for (auto* child : button->GetTransform().Children()) {
            if (child->GetGameObject().Name() == "AdIcon") {
                return child->GetGameObject().ActiveSelf();
            }
        }
        return false;
    }
};

TEST_F(DailyMissionsScreenTest, TheTabIsLockedBeforeLevelTwoAndThenOpensTheDaysMissions) {
    ASSERT_TRUE(game.LoadLevel(1));
    // The locked tab still takes the tap, which is why this expects true; the lock shows only in
    // the screen that stays.
    EXPECT_TRUE(game.Tap("TabBar/DailyMissionsTab"));
    game.Step(2);
    EXPECT_EQ(game.CurrentScreen(), EScreenType::LobbyScreen);

    auto& screen = Open();
    EXPECT_EQ(screen.ActiveCards(), 3);
    EXPECT_EQ(std::string(screen.CardAt(0)->Title()->GetText()),
              GameValues::DailyMissionsProgressData().Missions[0].GetDescription());
    EXPECT_TRUE(GameValues::DailyMissionsProgressData().HasOpenedScreen);
    EXPECT_FALSE(Missions().HasUnseenUnlock());
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has an entry to show.
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(DailyMissionsScreenTest, AtEightTheRerollButtonsTurnIntoSkipByAdWithinASecond) {
    Clock::SetOverride(Local("2027-01-04T19:59:59"));
    auto& screen = Open();
    auto* reroll = screen.CardAt(0)->RerollButton();
    EXPECT_EQ(Caption(reroll), "REROLL");
    EXPECT_FALSE(AdIcon(reroll)) << "the day's free reroll";
    EXPECT_TRUE(reroll->Button()->Interactable());
    Clock::SetOverride(Local("2027-01-04T20:00"));
    // Nothing but stepped frames may cause the change: there is no tap and no RefreshView() call
    // between the new time and the check.
    game.Step(61);
    EXPECT_EQ(Caption(reroll), "SKIP");
    EXPECT_TRUE(AdIcon(reroll));
    EXPECT_TRUE(reroll->Button()->Interactable());
}

TEST_F(DailyMissionsScreenTest, TheCountdownReadsTheTimeToTheNextReset) {
    EXPECT_EQ(DailyMissionsScreen::CountdownText(3 * 3600 + 59 * 60 + 59),
              "THE MISSIONS WILL REFRESH IN 03:59:59");
    // From 20:00:01 to midnight is 3 h 59 min 59 s, or 14399 seconds, the value formatted above.
    // The override holds the clock still, so the frames stepped in Open() take nothing off it.
    Clock::SetOverride(Local("2027-01-04T20:00:01"));
    auto& screen = Open();
    screen.UpdateCountdown();
    // The label is searched by its text and not by a path, so the test does not depend on where
    // the countdown sits in the screen.
    bool found = false;
    std::vector<platform::Text*> texts;
    screen.GetGameObject().GetComponentsInChildren(texts, true);
    for (auto* text : texts) {
        found |= std::string(text->GetText()) == "THE MISSIONS WILL REFRESH IN 03:59:59";
    }
    EXPECT_TRUE(found);
}

TEST_F(DailyMissionsScreenTest, AClaimFliesCoinsOnlyWhenItPaysOnAVisibleScreen) {
    auto& screen = Open();
    auto& origin = platform::RectTransform::Of(screen.CardAt(0)->GetGameObject());
    auto& coins = game.Scope().Resolve<ui::CoinsFlightAnimator>();
    // The result follows claimOk alone, while a flight needs all three inputs to be true. The
    // second case counts two changes at once because its flight is begun before the claim is known
    // to fail.
    struct Case {
        bool claimOk;
        bool hasCoins;
        bool visible;
        int flights;
        bool result;
        int changesNow;    // the claim's end, and the finish of a flight whose claim failed
        int changesLanded; // and the finish of a flight that landed
    };
    const std::vector<Case> cases{
        {true, true, true, 1, true, 1, 2},     {false, true, true, 0, false, 2, 2},
        {true, false, true, 0, true, 1, 1},    {true, true, false, 0, true, 1, 1},
        {false, false, false, 0, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.claimOk << c.hasCoins << c.visible);
        bool visible = c.visible;
        DailyMissionsRewardPresenter presenter(nullptr, &Ui(), &coins, [&visible] { return visible; });
        int changes = 0;
        auto sub = presenter.OnStateChanged().Add([&] { ++changes; });
        bool busyInside = false;
        const bool result = presenter.Claim(
            [&] {
                // Sampled inside the callback, since the claim flag is up only while the claim
                // runs. Once Claim() has returned, only a flight in the air keeps the presenter
                // busy.
                busyInside = presenter.IsApplyingClaim && presenter.IsBusy();
                return c.claimOk;
            },
            &origin, c.hasCoins);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(busyInside);
        EXPECT_FALSE(presenter.IsApplyingClaim);
        EXPECT_EQ(presenter.CoinFlights(), c.flights);
        EXPECT_EQ(presenter.IsBusy(), c.flights > 0);
        EXPECT_EQ(changes, c.changesNow);
        game.Step(180);
        EXPECT_EQ(presenter.CoinFlights(), 0) << "the coins have landed";
        EXPECT_EQ(changes, c.changesLanded);
    }
    // A claim that throws still ends the claim and its flight.
    DailyMissionsRewardPresenter presenter(nullptr, &Ui(), &coins, [] { return true; });
    // The lambda spells out its return type because its body only throws, from which the compiler
    // would deduce void instead of bool.
    EXPECT_THROW(presenter.Claim([]() -> bool { throw std::runtime_error("boom"); }, &origin, true),
                 std::runtime_error);
    EXPECT_FALSE(presenter.IsBusy());
}

TEST_F(DailyMissionsScreenTest, AFlightKilledWithItsScreenLeavesItNotBusy) {
    auto& screen = Open();
    CompleteAll();
    screen.RefreshView();
    ASSERT_TRUE(Missions().CanClaimReward(GameValues::DailyMissionsProgressData().Missions[0].InstanceId))
        << Missions().IsRerollBusy() << Missions().IsInitialized();
    // Touches reach what the last frame laid out, so the refreshed claim button needs a frame
    // before it can be tapped.
    game.Step(1);
    ASSERT_TRUE(game.Tap("DailyMissionsScreen/Cards/Card_01/Mission/ClaimButton"));
    ASSERT_EQ(screen.Presenter()->CoinFlights(), 1);
    // Hide and show follow each other with no frame between them while the coins are in the air.
    // The landing had no chance to end the flight, so the presenter has to be freed by the
    // screen's change itself.
    screen.Hide();
    screen.Show();
    EXPECT_FALSE(screen.Presenter()->IsBusy());
    // Steps past the time a flight takes: a late landing must not be counted down a second time.
    game.Step(180);
    EXPECT_EQ(screen.Presenter()->CoinFlights(), 0);
}

TEST_F(DailyMissionsScreenTest, TwoChaptersFromOneClaimAllShowTheirSkinsInOrderAfterTheCoinsLand) {
    auto& screen = Open();
    // Chapter 1 wants 6 claims, chapter 2 nine: 12 done, the day's 3 make 15.
    GameValues::DailyMissionsProgressData().ChapterMissionsCompleted = 12;
    CompleteAll();
    screen.RefreshView();
    const int coins = game.Coins();
    int paid = 0;
    for (const auto& m : GameValues::DailyMissionsProgressData().Missions) {
        paid += m.RewardSoft;
    }
    game.Step(1);
    ASSERT_TRUE(game.Tap("DailyMissionsScreen/ClaimAllButton"));
    // The coins are in the wallet by the time the tap returns; only the skins wait for the flight.
    EXPECT_EQ(game.Coins(), coins + paid);
    EXPECT_TRUE(screen.Presenter()->ShownSkins().empty()) << "not before the coins have landed";
    game.Step(180);
    EXPECT_EQ(screen.Presenter()->ShownSkins(), std::vector<std::string>{"ninja"}) << "one popup at a time";
    // The popup needs its frames to come in before its button is tapped, and the second one
    // appears only after the first is continued.
    game.Step(60);
    ASSERT_TRUE(game.Tap("SkinRewardPopup/ContinueButton"));
    game.Step(60);
    EXPECT_EQ(screen.Presenter()->ShownSkins(), (std::vector<std::string>{"ninja", "robot"}));
    ASSERT_TRUE(game.Tap("SkinRewardPopup/ContinueButton"));
    game.Step(60);
    // The 15 claims cover the 6 of chapter 1 and the 9 of chapter 2 exactly, so the record now
    // stands at the third chapter.
    EXPECT_EQ(GameValues::DailyMissionsProgressData().ChapterId, "chapter_3");
    EXPECT_TRUE(GameValues::DailyMissionsProgressData().PendingChapterRewards.empty());
    EXPECT_FALSE(screen.Presenter()->IsBusy());
    // All claimed: GET NEW MISSIONS replaces the set by an ad.
    EXPECT_TRUE(Missions().IsSetClaimed());
}

} // namespace
