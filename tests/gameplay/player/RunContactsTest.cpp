/*
 * Checks that contacts with obstacles and coins are not missed, whatever the frame rate and even
 * across a long hitch. The catalogue's obstacles and pick-ups are each combined with the four
 * paces, and the object under test is placed in the lane of a fresh RunRig. RunThrough then holds
 * the finger down and drives the character across it, inserting the hitch where the pace asks for
 * one. An obstacle has to give exactly one hit, and a row of coins has to be collected without a
 * gap.
 */
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/ObstacleTemplates.h"
#include "gameplay/content/PickUpTemplates.h"
#include "gameplay/flow/LevelScore.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/pickups/PickupCoin.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerLayers.h"
#include "gameplay/player/RunRig.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace stopgo::gameplay {
namespace {

using testing::RunRig;

// How the frames of a run come: a steady rate, or 60 a second with one 0.25 s hitch just before the
// contact.
struct Pace {
    const char* name;
    float frameStep;
    bool stallBefore;
};
// At a speed of 100 one frame covers about 3.3 units at 30 a second, 1.7 at 60 and 0.7 at 144, so
// the slowest rate steps further than the 2.5 between two coins.
constexpr Pace kPaces[] = {
    {"At30", 1.f / 30.f, false},
    {"At60", 1.f / 60.f, false},
    {"At144", 1.f / 144.f, false},
    {"StallBefore", 1.f / 60.f, true},
};
// At a speed of 100 this is worth 25 units in a single frame, far more than the 3 units left
// before the contact.
constexpr float kStall = 0.25f;
constexpr float kCharacterRadius = 0.45f;
// The stall comes when the character is this far short of the contact, so the hitch itself crosses it.
constexpr float kStallShort = 3.f;

// Runs with the finger held until `until` holds or the character is past `endZ`; the stall frame
// comes once the character reaches stallZ.
void RunThrough(RunRig& rig, const Pace& pace, float stallZ, float endZ, const std::function<bool()>& until) {
    rig.game.SetFrameStep(pace.frameStep);
    rig.Press();
    // A steady pace counts as already stalled, so it takes no hitch and passes the check at the
    // end. For the hitch pace that check fails if the run ends before stallZ, since the case would
    // then have proved nothing. The limit of 5000 frames ends a run that gets stuck.
    bool stalled = !pace.stallBefore;
    for (int frame = 0; frame < 5000 && !until() && rig.player->AbsolutePosition() < endZ; ++frame) {
        if (!stalled && rig.player->AbsolutePosition() >= stallZ) {
            rig.game.StepBy(kStall);
            stalled = true;
        } else {
            rig.Step();
        }
    }
    EXPECT_TRUE(stalled) << "the character never reached the stall point";
}

// --- Hazards ---------------------------------------------------------------------------------------

class HazardContactTest : public ::testing::TestWithParam<std::tuple<LevelTemplateCatalog::Obstacle, Pace>> {
};

// The hazard parts standing in the character's lane: inside a thin slab along the centre line, so each
// one reaches well into the character's capsule (0.45 round) at chest height.
std::vector<platform::Collider*> PartsInTheLane(float z) {
    std::vector<platform::Collider*> parts;
    // The mask is a bit set, so the layer index is shifted into place. Collide asks for trigger
    // colliders as well; the rig's own hitbox, for one, is a trigger.
    platform::Physics::OverlapBox({0.f, 1.f, z}, {0.2f, 0.5f, 8.f}, glm::quat(1.f, 0.f, 0.f, 0.f),
                                  platform::LayerMask(1u << PlayerLayers::Obstacles()), parts,
                                  platform::QueryTriggerInteraction::Collide);
    return parts;
}

TEST_P(HazardContactTest, EveryCrossingOfAHazardInTheLaneIsAHit) {
    const auto& [entry, pace] = GetParam();
    RunRig rig;
    ObstacleTemplates::RegisterAll();
    constexpr float kHazardZ = RunRig::kStartZ + 60.f;
    platform::GameObject* object = platform::Templates::Instantiate(std::string(entry.id));
    ASSERT_NE(object, nullptr);
    object->GetTransform().SetPosition({0.f, 0.f, kHazardZ});
    auto* obstacle = object->GetComponent<ObstacleGeneric>();
    ASSERT_NE(obstacle, nullptr);

    // Let it move until a part closes the lane, and hold it there.
    obstacle->Play();
    // The finger is up during this wait, so the character stays at the Start point, 60 units
    // short, while the obstacle moves. An obstacle that has not closed the lane after 1800 frames
    // fails the test.
    ASSERT_TRUE(rig.RunUntil([&] { return !PartsInTheLane(kHazardZ).empty(); }, 60 * 30))
        << entry.id << " never closes the lane";
    obstacle->Stop();
    rig.Step(2);
    // Queried again because the parts may have shifted between the first find and the halt; the
    // bounds below must come from where they rest.
    const std::vector<platform::Collider*> parts = PartsInTheLane(kHazardZ);
    ASSERT_FALSE(parts.empty()) << entry.id << " moved out of the lane after it was stopped";
    // Both start on the wrong side of the hazard, so the first part replaces them and the loop
    // ends with the nearest and farthest faces. The list is known not to be empty here.
    float nearZ = kHazardZ + 100.f;
    float farZ = kHazardZ - 100.f;
    for (platform::Collider* part : parts) {
        nearZ = std::min(nearZ, part->WorldBounds().min.z);
        farZ = std::max(farZ, part->WorldBounds().max.z);
    }

    int hits = 0;
    platform::Subscription onHit = PlayerController::HitObstacle.Subscribe([&] { ++hits; });
    // With a near face at 69, contact is due at 68.55 and the hitch comes from 65.55 on.
    RunThrough(rig, pace, nearZ - kCharacterRadius - kStallShort, farZ + 20.f, [&] { return hits > 0; });
    // Extra frames after the first hit give a wrongly repeated one time to show up.
    rig.Step(10);

    EXPECT_EQ(hits, 1) << entry.id << " " << pace.name;
    EXPECT_TRUE(rig.player->IsHit());
    EXPECT_LT(rig.player->AbsolutePosition(), farZ + 10.f) << "the hit came long after the crossing";
}

INSTANTIATE_TEST_SUITE_P(ShippedObstacles, HazardContactTest,
                         ::testing::Combine(::testing::ValuesIn(LevelTemplateCatalog::kObstacles),
                                            ::testing::ValuesIn(kPaces)),
                         [](const auto& info) {
                             std::string id(std::get<0>(info.param).id);
                             // Test names can't contain a slash, so only the part after the last
                             // one is kept: "a/b" with At30 becomes "bAt30". Without a slash,
                             // rfind gives npos, adding 1 wraps to 0, and the whole id is used.
                             return id.substr(id.rfind('/') + 1) + std::get<1>(info.param).name;
                         });

// --- Coins -----------------------------------------------------------------------------------------

class CoinContactTest : public ::testing::TestWithParam<std::tuple<LevelTemplateCatalog::PickUp, Pace>> {};

TEST_P(CoinContactTest, EveryCoinOnTheLineIsCollected) {
    const auto& [entry, pace] = GetParam();
    RunRig rig;
    PickUpTemplates::RegisterAll();
    // A line of coins as the level files lay them, a coin's width apart.
    constexpr int kCoins = 8;
    constexpr float kFirstZ = RunRig::kStartZ + 40.f;
    constexpr float kSpacing = 2.5f;
    std::vector<PickupCoin*> coins;
    for (int i = 0; i < kCoins; ++i) {
        platform::GameObject* object = platform::Templates::Instantiate(std::string(entry.id));
        ASSERT_NE(object, nullptr);
        object->GetTransform().SetPosition({0.f, 0.f, kFirstZ + kSpacing * static_cast<float>(i)});
        coins.push_back(object->GetComponent<PickupCoin>());
        ASSERT_NE(coins.back(), nullptr);
        LevelPickUps::Add(*coins.back());
    }
    rig.Step();
    const int before = LevelScore::Coins();

    const float lastZ = kFirstZ + kSpacing * (kCoins - 1);
    // The coins lie from 50 to 67.5 and the hitch starts at 54.5 or just after, with several of
    // them still ahead to be crossed in one frame. The condition stays false so that the run goes
    // on past the last coin, to 77.5.
    RunThrough(rig, pace, kFirstZ + 3.f * kSpacing - kStallShort, lastZ + 10.f, [] { return false; });

    for (int i = 0; i < kCoins; ++i) {
        EXPECT_FALSE(coins[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf())
            << entry.id << " " << pace.name << ": coin " << i << " was passed through";
    }
    // A coin is worth 5, so the row adds 40; a coin counted twice would show here though not in
    // the loop above.
    EXPECT_EQ(LevelScore::Coins() - before, kCoins * 5);
}

INSTANTIATE_TEST_SUITE_P(ShippedCoins, CoinContactTest,
                         ::testing::Combine(::testing::ValuesIn(LevelTemplateCatalog::kPickUps),
                                            ::testing::ValuesIn(kPaces)),
                         [](const auto& info) {
                             std::string id(std::get<0>(info.param).id);
                             return id.substr(id.rfind('/') + 1) + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace stopgo::gameplay
