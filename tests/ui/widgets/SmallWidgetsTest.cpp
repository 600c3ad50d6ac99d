/*
 * Steps a headless game and checks two widgets by the state they leave on their object: a
 * transform's angle and a canvas group's raycast blocking.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeadlessGame.h"
#include "toolkit/update/UpdateManager.h"
#include "ui/widgets/ActivateRaycaster.h"
#include "ui/widgets/Rotator.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::platform;

TEST(SmallWidgets, ARotatorTurnsByItsSpeedInScaledSecondsOnlyWhileEnabled) {
    test::HeadlessGame game{[](Engine& engine) { toolkit::UpdateManager::Init(engine); }};
    auto& object = GameObject::Create("Sun");
    auto& rotator = object.AddComponent<ui::Rotator>(object.GetTransform(), glm::vec3(0.f, 0.f, 90.f));
    game.Step(30);
    // Thirty steps make about half a second, so 90 degrees a second gives 45; one frame more or
    // less shifts it by 1.5, within the tolerance.
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 45.f, 2.f);
    rotator.SetEnabled(false);
    game.Step(30);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 45.f, 2.f);
}

TEST(SmallWidgets, ActivateRaycasterLetsTouchesThroughAfterItsFramesAndRemovesItself) {
    test::HeadlessGame game;
    auto& object = GameObject::Create("Panel");
    object.AddComponent<ui::ActivateRaycaster>(3);
    // The test adds no CanvasGroup itself, so adding the widget must supply one.
    auto* group = object.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    game.Step(3);
    // Still blocked after step 3, open by step 5.
    EXPECT_FALSE(group->BlocksRaycasts());
    game.Step(2);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(object.GetComponent<ui::ActivateRaycaster>(), nullptr);
}
