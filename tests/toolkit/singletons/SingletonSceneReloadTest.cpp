#include "toolkit/singletons/Singleton.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace stopgo;
using platform::GameObject;
using platform::SceneManager;
using toolkit::UtilityPlugin::Singleton;

namespace {
class SceneManagerComponent final : public Singleton<SceneManagerComponent> {
public:
    int generation = 0;
};
} // namespace

// The cache is class-level and outlives the game scene: after a reload it must let go of the old
// scene's component and find the new one, never hand out the destroyed one.
TEST(SingletonSceneReload, TheNextRequestAfterAReloadFindsTheNewScenesComponent) {
    platform::Engine engine;
    int builds = 0;
    SceneManager::RegisterScene("Game", [&](platform::Scene&) {
        GameObject::Create("manager").AddComponent<SceneManagerComponent>().generation = ++builds;
    });
    SceneManager::LoadScene("Game");
    engine.Step(1 / 60.f);
    ASSERT_NE(SceneManagerComponent::Instance(), nullptr);
    EXPECT_EQ(SceneManagerComponent::Instance()->generation, 1);

    SceneManager::LoadScene("Game");
    engine.Step(1 / 60.f);
    EXPECT_FALSE(SceneManagerComponent::ObjectExists()) << "the cached one went with the old scene";
    ASSERT_NE(SceneManagerComponent::Instance(), nullptr);
    EXPECT_EQ(SceneManagerComponent::Instance()->generation, 2);
    EXPECT_TRUE(SceneManagerComponent::ObjectExists());
}
