#include "frame/hub/Hub.h"
#include "gameplay/content/PickUpTemplates.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/player/RunRig.h"
#include "gameplay/pickups/PickupCoin.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <gtest/gtest.h>

#include <vector>

namespace stopgo::gameplay {
namespace {

using frame::Data::Hub;
using testing::RunRig;

// The whole contact path: the character runs into the coin's trigger, the controller hands the
// contact to the coin, and the level's score and the in-game signal hear of it once.
TEST(CoinRun, ACharacterRunningThroughACoinCollectsIt) {
    RunRig rig;
    PickUpTemplates::RegisterAll();
    auto* object = platform::Templates::Instantiate("Levels/PickUp/Coin");
    object->GetTransform().SetPosition({0.f, 0.f, RunRig::kStartZ + 30.f});
    auto& coin = *object->GetComponent<PickupCoin>();
    LevelPickUps::Add(coin);
    std::vector<int> picked;
    platform::Subscription subscription = Hub::PickUpCoins.Subscribe([&](int n) { picked.push_back(n); });

    rig.Press();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.Travelled() > 40.f; }, 120));

    EXPECT_EQ(LevelScore::Coins(), 5);
    EXPECT_EQ(picked, std::vector<int>{5});
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
    EXPECT_EQ(LevelPickUps::Hidden().size(), 1u);
}

} // namespace
} // namespace stopgo::gameplay
