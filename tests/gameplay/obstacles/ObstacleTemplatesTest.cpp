#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/ObstacleTemplates.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

// The lane the character runs through an obstacle standing at the origin: the centre line, as wide
// and as tall as the character, a few units before and after it.
bool LaneBlocked() {
    return platform::Physics::CheckBox({0.f, 1.025f, 0.f}, {0.45f, 0.975f, 3.f}, glm::quat(1, 0, 0, 0),
                                       platform::Physics::kAllLayers, platform::QueryTriggerInteraction::Collide);
}

// Played with the template's own values, every obstacle really crosses the lane and leaves it open
// long enough at a stretch for a timed run to get through.
TEST(ObstacleTemplates, EachHazardCrossesTheLaneAndLeavesItOpenAtSomePhase) {
    test::HeadlessGame game;
    ObstacleTemplates::RegisterAll();
    constexpr int kFrames = 8 * 60;
    constexpr int kOpenFrames = 18; // 0.3 s
    for (const auto& entry : LevelTemplateCatalog::kObstacles) {
        auto* object = platform::Templates::Instantiate(entry.id);
        ASSERT_NE(object, nullptr) << entry.id;
        object->GetComponent<ObstacleGeneric>()->Play();
        int blockedFrames = 0, open = 0, longestOpen = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            game.Step();
            if (LaneBlocked()) {
                ++blockedFrames;
                open = 0;
            } else {
                longestOpen = std::max(longestOpen, ++open);
            }
        }
        EXPECT_GT(blockedFrames, 0) << entry.id << " never crosses the lane";
        EXPECT_GE(longestOpen, kOpenFrames) << entry.id << " never leaves the lane open for long";
        platform::SceneManager::DestroyImmediate(object);
    }
}

} // namespace
