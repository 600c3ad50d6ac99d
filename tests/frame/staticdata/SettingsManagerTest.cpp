/*
 * Checks that the settings component publishes its two settings through static accessors. They
 * return null until a component has been created, and from then on they point to copies that do
 * not depend on that component.
 */
#include "frame/staticdata/SettingsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::frame;

TEST(SettingsManager, PublishesCopiesOfItsSettingsWhenCreated) {
    // Needs a process state in which no SettingsManager has been created before.
    EXPECT_FALSE(SettingsManager::IsReady());
    EXPECT_EQ(SettingsManager::GameSettings(), nullptr);
    EXPECT_EQ(SettingsManager::MonetizationSettings(), nullptr);

    GameSettings game;
    game.CompleteEffectParameters.SlowMoTimeScale = 0.25f;
    MonetizationSettings money;
    money.BonusLevelAdsRewardMultiplier = 4;
    auto& object = platform::GameObject::Create("SettingsManager");
    object.AddComponent<SettingsManager>(game, money);
    ASSERT_TRUE(SettingsManager::IsReady());
    EXPECT_EQ(*SettingsManager::GameSettings(), game);
    EXPECT_EQ(*SettingsManager::MonetizationSettings(), money);

    // Destroys the object at once, so the reads that follow would show a published pointer that
    // still led into the component.
    platform::SceneManager::DestroyImmediate(&object);
    ASSERT_TRUE(SettingsManager::IsReady()) << "the values outlive the scene";
    EXPECT_EQ(SettingsManager::GameSettings()->CompleteEffectParameters.SlowMoTimeScale, 0.25f);
}
