/*
 * Drives two button helpers by stepping a headless game. The first polls an ads service on game
 * time and greys its button while no rewarded ad is ready. The second compares the coin balance
 * with a price, recolours at once when either changes, and shakes on a click the balance cannot
 * cover. Colours, clickability and scale are read back from the scene objects.
 */
#include "ui/ads/AdsButtonTester.h"
#include "ui/ads/CoinsPriceButton.h"

#include "frame/hub/Hub.h"
#include "frame/records/PlayerData.h"
#include "frame/services/IAdsService.h"
#include "frame/state/GameValues.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

using namespace stopgo;
using frame::Data::GameValues;

namespace {

constexpr glm::vec4 kNormal{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Stands in for the ads service; a test flips the loaded flag and the tester sees it at its next
// check.
class FakeAds final : public frame::IAdsService {
public:
    void Init() override {}
    bool IsRewardedLoaded() const override { return loaded; }
    bool loaded = false;
};

} // namespace

TEST(AdsButtonTester, FollowsTheRewardedAdWithinItsCheckTimeAndPausesWithTheGame) {
    test::HeadlessGame game;
    FakeAds ads;
    auto& object = platform::GameObject::Create("AdButton");
    auto& image = object.AddComponent<platform::Image>();
    auto& button = object.AddComponent<platform::Button>();
    // The object is switched off while the tester is added, so that Construct can hand over the
    // service before the component is first enabled.
    object.SetActive(false);
    auto& tester = object.AddComponent<ui::AdsButtonTester>(
        button, std::vector<ui::ChangableGraphic>{{&image, kNormal, kGrey}});
    tester.Construct(ads);
    object.SetActive(true);
    // No frame has been stepped yet: enabling the object checks the ad right away instead of
    // waiting for the first interval.
    EXPECT_EQ(image.Color(), kGrey);
    EXPECT_FALSE(button.Interactable());

    ads.loaded = true;
    game.Step(50);
    EXPECT_EQ(image.Color(), kGrey) << "checked once a second";
    // The next check falls between frame 50 and frame 65 after enabling.
    game.Step(15);
    EXPECT_EQ(image.Color(), kNormal);
    EXPECT_TRUE(button.Interactable());

    // While the network is lost the game's time stands still, and so do the checks.
    platform::Time::SetTimeScale(0.f);
    ads.loaded = false;
    // 180 frames would hold several checks if time ran. With the time scale at 0 none happens, so
    // the button stays clickable although the ad is gone.
    game.Step(180);
    EXPECT_TRUE(button.Interactable());
    platform::Time::SetTimeScale(1.f);
    game.Step(65);
    EXPECT_FALSE(button.Interactable());

    // Hidden, it is left clickable in its normal look.
    object.SetActive(false);
    // The ad is still not loaded here, so this look comes from the switching off and not from a
    // check.
    EXPECT_EQ(image.Color(), kNormal);
    EXPECT_TRUE(button.Interactable());
}

TEST(CoinsPriceButton, ShowsWhetherTheBalanceCoversThePriceAndShakesWhenItDoesNot) {
    test::HeadlessGame game;
    GameValues::SetData(frame::Data::Progress::PlayerData{});
    GameValues::SetCoins(1000);
    auto& object = platform::GameObject::Create("BuyButton");
    auto& image = object.AddComponent<platform::Image>();
    auto& button = object.AddComponent<platform::Button>();
    auto& label =
        platform::GameObject::Create("Price", &object.GetTransform()).AddComponent<platform::Text>();
    auto& price = object.AddComponent<ui::CoinsPriceButton>(
        button, label, 1000, std::vector<ui::CoinsPriceButtonGraphic>{{&image, kNormal, kGrey}});
    int bought = 0;
    // The returned handle is kept in a local so that the subscription lasts through the test.
    auto owner = price.OnClick().Add([&bought] { ++bought; });
    game.Step();
    EXPECT_EQ(label.GetText(), "1000");
    EXPECT_EQ(image.Color(), kNormal) << "exactly the price is enough";

    // One coin short of 1000. The colour is expected to change without a frame in between.
    GameValues::SetCoins(999);
    EXPECT_EQ(image.Color(), kGrey);
    EXPECT_TRUE(button.Interactable()) << "the button stays clickable";
    button.OnClick().Invoke();
    // Six frames land in the middle of the shake, and the 40 further on are enough for the scale
    // to be back at exactly 1.
    game.Step(6);
    EXPECT_NE(object.GetTransform().LocalScale(), glm::vec3(1.f)) << "a click it cannot afford shakes it";
    EXPECT_EQ(bought, 1) << "the owner decides what a click does";
    game.Step(40);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1.f));

    // A new price is weighed against the current balance at once: 999 covers 500, so the grey
    // goes.
    price.SetPrice(500);
    EXPECT_EQ(label.GetText(), "500");
    EXPECT_EQ(image.Color(), kNormal);
}
