/*
 * Follows coins from a source button to the counter in the currency panel. A test adds coins
 * first, then calls Play, which spawns coin objects under the effects root and starts the
 * counter's delayed count-up. Stepping through time then shows when the number moves, when coins
 * vanish and when the callback runs. The timing helpers are checked alone with plain numbers.
 */
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/CurrencyFlightSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPath.h"
#include "ui/currency/CoinsCounter.h"
#include "ui/currency/CurrencyPanel.h"
#include "ui/roots/UIRootView.h"
#include "ui/service/UIService.h"
#include "ui/support/UiTestGame.h"

#include <gtest/gtest.h>

#include <string>

using namespace stopgo;
using frame::Data::GameValues;
using stopgo::test::UiTestGame;
using types::EScreenType;
using ui::CurrencyFlightAnimator;

namespace {

class CoinsFlightAnimatorTest : public testing::Test {
protected:
    UiTestGame ui;
    // Resolved from ui, so ui must stay declared above it: members are initialised in declaration
    // order.
    CurrencyFlightAnimator& flight = ui.GameScope().Resolve<CurrencyFlightAnimator>();
    platform::RectTransform* source = nullptr;
    int completed = 0;

    void SetUp() override {
        GameValues::SetCoins(100);
        ui.Ui().ShowScreen(EScreenType::LobbyScreen);
        // The flights start at a lobby button, which exists only after the screen is shown. The
        // step after it lets the layout settle before positions are used.
        source = &platform::RectTransform::Of(*platform::UiPath::Find("LobbyScreen/Button"));
        ui.Step();
    }
    // Counts the children of the effects root, which holds nothing but coins in these tests.
    int FlyingCoins() {
        return static_cast<int>(
            ui.GameScope().Resolve<ui::UIRootView>().VFXRoot().GetTransform().Children().size());
    }
    static std::string Shown() {
        return platform::UiPath::Find("CurrencyPanel/Coins/CountArea/Count")
            ->GetComponent<platform::Text>()
            ->GetText();
    }
    platform::RectTransform& CounterIcon() {
        return *ui.Ui().GetCurrencyPanel()->GetCoinsCounter()->CurrencyIcon();
    }
};

} // namespace

TEST_F(CoinsFlightAnimatorTest, TenCoinsFlyToTheCounterWhichCountsUpAsTheFirstArrivesAndPunchesAfterTheLast) {
    // The coins are in the balance before the flight begins. Play sets the shown number back to
    // 100 and lets it rise again with the arrivals.
    GameValues::AddCoins(50);
    flight.Play(*source, 10, [&] { ++completed; });
    EXPECT_EQ(FlyingCoins(), 10);
    EXPECT_EQ(Shown(), "100");

    // The steps add up to 0.85, 1.05, 1.25, 1.35, 1.4 and 1.8 seconds after Play, each placed just
    // before or after an expected moment.
    ui.StepSeconds(0.85f);
    EXPECT_EQ(Shown(), "100") << "the count-up waits for the first coin (0.9 s)";
    ui.StepSeconds(0.2f);
    EXPECT_NE(Shown(), "100");
    ui.StepSeconds(0.2f);
    EXPECT_EQ(completed, 0) << "the last coin lands at 1.3 s";
    ui.StepSeconds(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FlyingCoins(), 0) << "each coin is gone after its landing";
    ui.StepSeconds(0.05f);
    // The count-up began at 0.9 s and ends at 1.35 s; 1.4 s have passed.
    EXPECT_EQ(Shown(), "150") << "the count-up takes 0.45 s";
    EXPECT_NE(CounterIcon().GetTransform().LocalScale(), glm::vec3(1.f)) << "the counter's coin punches";
    ui.StepSeconds(0.4f);
    EXPECT_EQ(CounterIcon().GetTransform().LocalScale(), glm::vec3(1.f));
}

TEST_F(CoinsFlightAnimatorTest, ACoinEndsItsFlightOnTheCounterIcon) {
    // An empty callback is allowed, for a caller that does not need to know about the landing.
    flight.Play(*source, 1, {});
    const glm::vec2 target = CounterIcon().ScreenCenter();
    auto* coin = ui.GameScope().Resolve<ui::UIRootView>().VFXRoot().GetTransform().Children().at(0);
    auto& rect = platform::RectTransform::Of(coin->GetGameObject());
    ui.Step();
    EXPECT_GT(glm::distance(rect.ScreenCenter(), target), 100.f);
    ui.StepSeconds(0.9f); // burst 0.2 + pause 0.2 + flight 0.5
    // Compared in screen space, because coin and icon hang under different parents. Two pixels are
    // left for rounding.
    EXPECT_LT(glm::distance(rect.ScreenCenter(), target), 2.f);
}

TEST_F(CoinsFlightAnimatorTest, WithoutAPendingRiseTheCoinsStillFlyButTheNumberStays) {
    // No coins were added since the lobby appeared, so the counter has no rise to replay. The
    // callback must still run, or a caller waiting for it would hang.
    flight.Play(*source, 3, [&] { ++completed; });
    ui.StepSeconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(), "100");
}

TEST(CoinsFlightTiming, CountsBelowTwoFlyOneCoinAndStartsNeverSpreadOverTheLongestSpawnTime) {
    frame::CurrencyFlightSettings settings;
    // Even a count of zero or less gives one coin, so there is always a last landing to end the
    // flight.
    for (int count : {1, 0, -4}) {
        EXPECT_EQ(CurrencyFlightAnimator::IconCount(count), 1) << count;
    }
    EXPECT_EQ(CurrencyFlightAnimator::IconCount(10), 10);
    EXPECT_FLOAT_EQ(CurrencyFlightAnimator::SpawnInterval(settings, 2), 0.05f);
    // Seven coins have six gaps, and 6 x 0.05 = 0.3 s just fits the longest spawn time. Ten coins
    // have nine gaps, which would take 0.45 s, so each shrinks to 0.3 / 9.
    EXPECT_FLOAT_EQ(CurrencyFlightAnimator::SpawnInterval(settings, 7), 0.05f);
    EXPECT_FLOAT_EQ(CurrencyFlightAnimator::SpawnInterval(settings, 10), 0.3f / 9.f);
    // One coin has no gap at all; dividing by count minus one would divide by zero.
    EXPECT_FLOAT_EQ(CurrencyFlightAnimator::SpawnInterval(settings, 1), 0.05f);
}
