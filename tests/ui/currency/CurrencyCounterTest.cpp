/*
 * Checks how the coin counter shows the balance. It jumps to each new balance at once but
 * remembers the last rise, and AnimatePendingValueChange plays that rise again as a count-up after
 * a delay. A fall, a hidden counter or an earlier replay leaves nothing to play. The tests start
 * from 10 coins and read the number from the panel's text; a plain balance text without the replay
 * is checked last.
 */
#include "frame/state/GameValues.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/currency/CoinsCounter.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/currency/TotalCoinsUI.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using frame::Data::GameValues;
using stopgo::test::UiTestGame;
using types::EScreenType;

namespace {

class CurrencyCounterTest : public testing::Test {
protected:
    UiTestGame ui;
    ui::CoinsCounter* counter = nullptr;

    void SetUp() override {
        GameValues::SetCoins(10);
        ui.Ui().ShowScreen(EScreenType::LobbyScreen);
        counter = ui.Ui().GetCurrencyPanel()->GetCoinsCounter();
        // The counter is fetched after the lobby is shown, since the lobby brings the currency
        // panel with it. Without a counter the test bodies do not run.
        ASSERT_NE(counter, nullptr);
    }
    static std::string Shown() {
        return platform::UiPath::Find("CurrencyPanel/Coins/CountArea/Count")
            ->GetComponent<platform::Text>()
            ->GetText();
    }
    // The texts the counter shows over that many frames, each change once.
    std::vector<std::string> Watch(int frames) {
        // Starts with the text shown before the first frame, so the old balance is part of the
        // result.
        std::vector<std::string> seen{Shown()};
        for (int i = 0; i < frames; ++i) {
            ui.Step();
            if (Shown() != seen.back()) {
                seen.push_back(Shown());
            }
        }
        return seen;
    }
};

} // namespace

TEST_F(CurrencyCounterTest, TheCounterJumpsToEveryNewBalanceAtOnce) {
    EXPECT_EQ(Shown(), "10");
    GameValues::AddCoins(25);
    EXPECT_EQ(Shown(), "35");
    GameValues::RemoveCoins(30);
    EXPECT_EQ(Shown(), "5");
    EXPECT_FALSE(counter->IsCounting());
}

TEST_F(CurrencyCounterTest, ARiseIsReplayedAsACountUpOfWholeNumbersWhenAsked) {
    GameValues::AddCoins(3);
    // The text was already 13 after AddCoins; asking for the replay puts it back to 10 at once,
    // and it stays there through the 0.2 s delay.
    counter->AnimatePendingValueChange(0.2f);
    EXPECT_EQ(Shown(), "10") << "the count-up starts from the old balance";
    const auto seen = Watch(60);
    // The exact list shows that no number is skipped, repeated or shown with a fraction, and that
    // the count does not overshoot.
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "11", "12", "13"}));
    counter->AnimatePendingValueChange(0.f);
    EXPECT_FALSE(counter->IsCounting()) << "a replayed rise is gone";
}

TEST_F(CurrencyCounterTest, OnlyTheLastOfTwoRisesIsReplayed) {
    GameValues::AddCoins(5);
    // The second rise replaces the first: the replay runs from 15 to 17, not from 10 to 17.
    GameValues::AddCoins(2);
    counter->AnimatePendingValueChange(0.f);
    EXPECT_EQ(Watch(60), (std::vector<std::string>{"15", "16", "17"}));
}

TEST_F(CurrencyCounterTest, SpendingAndChangesWhileHiddenAreNeverReplayed) {
    GameValues::RemoveCoins(4);
    counter->AnimatePendingValueChange(0.f);
    EXPECT_FALSE(counter->IsCounting()) << "a falling balance";

    ui.Ui().ShowScreen(EScreenType::InGameScreen);
    GameValues::AddCoins(20);
    ui.Ui().ShowScreen(EScreenType::LobbyScreen);
    // 10 - 4 + 20 = 26. The 20 came while the counter was hidden, so it is shown but cannot be
    // replayed.
    EXPECT_EQ(Shown(), "26");
    counter->AnimatePendingValueChange(0.f);
    EXPECT_FALSE(counter->IsCounting()) << "enabling reads the balance afresh";
}

TEST_F(CurrencyCounterTest, ASecondRequestWhileACountUpWaitsDoesNotRestartIt) {
    GameValues::AddCoins(3);
    counter->AnimatePendingValueChange(0.5f);
    ui.StepSeconds(0.3f);
    counter->AnimatePendingValueChange(0.5f);
    // One second in all, past the first count-up's end at 0.5 + 0.45 = 0.95 s. Had the second
    // request restarted it at 0.3 s, it would still be running until 1.25 s.
    ui.StepSeconds(0.2f + 0.45f + 0.05f);
    EXPECT_EQ(Shown(), "13") << "the first count-up ends on its own time";
    EXPECT_FALSE(counter->IsCounting());
}

TEST_F(CurrencyCounterTest, ABalanceChangeDuringACountUpShowsTheNewBalance) {
    GameValues::AddCoins(100);
    counter->AnimatePendingValueChange(0.f);
    // Stops inside the 0.45 s count-up, while the text is still on its way to 110.
    ui.StepSeconds(0.2f);
    GameValues::AddCoins(1);
    EXPECT_EQ(Shown(), "111");
    // Long enough for the old count-up to have ended. If it were still alive it would write 110
    // over the 111.
    ui.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "111");
}

TEST_F(CurrencyCounterTest, APlainBalanceTextFollowsTheBalanceFromItsStart) {
    auto& object = platform::GameObject::Create("Total");
    auto& text = object.AddComponent<platform::Text>();
    // Adding the component to an active object enables it right away, so the text is filled before
    // any frame is stepped.
    object.AddComponent<ui::TotalCoinsUI>(text);
    EXPECT_EQ(text.GetText(), "10") << "shown when enabled";
    ui.Step();
    GameValues::AddCoins(7);
    EXPECT_EQ(text.GetText(), "17");
}
