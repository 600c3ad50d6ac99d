/*
 * Places a few colliders and puts overlap checks and raycasts to them without running a simulation
 * step. The queries must therefore work from the transforms, layers and enabled states as they are
 * at the moment of the call. Positions are chosen so that a hit and a miss differ by a small
 * distance, which pins down sizes, radii and masks.
 */
#include "PhysicsTestObjects.h"

#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace stopgo::platform;
using namespace stopgo::platform::testing_physics;

namespace {
constexpr int kGround = 8;
constexpr int kWall = 9;
} // namespace

TEST(PhysicsQueries, SphereChecksSeeOnlyTheLayersOfTheMask) {
    // The ground's top face lies at y 0 and the wall's near face at z 2.5.
    MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10}, kGround);
    MakeBox("wall", {0, 1, 3}, {10, 2, 1}, kWall);
    // With radius 0.1 the sphere reaches down to y -0.05, just into the ground.
    const glm::vec3 belowFeet{0, 0.05f, 0};
    EXPECT_TRUE(Physics::CheckSphere(belowFeet, 0.1f, LayerMask::FromLayer(kGround)));
    EXPECT_FALSE(Physics::CheckSphere(belowFeet, 0.1f, LayerMask::FromLayer(kWall)));
    EXPECT_FALSE(Physics::CheckSphere({0, 1, 0}, 0.1f, LayerMask::FromLayer(kGround)));
    EXPECT_TRUE(Physics::CheckSphere({0, 1, 2.45f}, 0.1f, LayerMask::FromLayer(kWall)));

    std::vector<Collider*> hits;
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 2.5f}, 1.f, Physics::kAllLayers, hits), 2u);
    // The vector still holds both hits of the query before; the count covers the matches of this
    // query alone.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 2.5f}, 1.f, LayerMask::FromLayer(kWall), hits), 1u);
    EXPECT_EQ(hits.front()->Name(), "wall");
}

TEST(PhysicsQueries, SeeTheTransformAsItIsNowAndOnlyActiveEnabledColliders) {
    auto& box = MakeBox("box", {0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    // No step runs between the move and the checks, so a position cached by the last step would
    // fail here.
    box.GetTransform().SetPosition({5, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.1f));

    box.SetEnabled(false);
    EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 0.1f));
    box.SetEnabled(true);
    box.GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::CheckSphere({5, 0, 0}, 0.1f));
    box.GetGameObject().SetActive(true);
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.1f));
}

TEST(PhysicsQueries, TriggersAreSeenUnlessTheQueryOrTheGlobalSwitchSaysOtherwise) {
    MakeSphere("coin", {0, 0, 0}, 0.5f, 0, /*trigger=*/true);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
    // The switch decides for queries that leave the interaction argument out; an explicit Collide
    // overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
}

TEST(PhysicsQueries, RaycastReportsTheNearestHit) {
    MakeBox("far", {0, 0, 10}, {2, 2, 2});
    auto& near = MakeBox("near", {0, 0, 5}, {2, 2, 2});
    MakeBox("ignored", {0, 0, 2}, {2, 2, 2}, kWall);
    // Leaves out kWall, so the box at z 2 is passed over although its face at z 1 is the closest.
    const LayerMask mask = ~LayerMask::FromLayer(kWall).value;

    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in world units: the near box
    // starts at 5 - 1 = 4.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.f, mask, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_FLOAT_EQ(hit.distance, 4.f);
    EXPECT_NEAR(glm::distance(hit.point, glm::vec3(0, 0, 4)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0, 0, -1)), 0.f, 1e-5f);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 3.9f, mask));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.f, mask)) << "a zero direction hits nothing";
}

TEST(PhysicsQueries, RaycastAllAndNonAllocListNearestFirst) {
    // Created out of order, so that creation order cannot pass for sorting by distance.
    for (float z : {9.f, 3.f, 6.f}) {
        MakeBox("box" + std::to_string(static_cast<int>(z)), {0, 0, z}, {1, 1, 1});
    }
    std::vector<RaycastHit> all;
    ASSERT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kAllLayers, all), 3u);
    EXPECT_EQ(all[0].collider->Name(), "box3");
    EXPECT_EQ(all[1].collider->Name(), "box6");
    EXPECT_EQ(all[2].collider->Name(), "box9");

    std::array<RaycastHit, 2> buffer;
    // Three boxes lie on the ray but the buffer has two slots: the nearest two are kept and the
    // count is what was written.
    ASSERT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kAllLayers, buffer), 2u);
    EXPECT_EQ(buffer[0].collider->Name(), "box3");
    EXPECT_EQ(buffer[1].collider->Name(), "box6");
}

TEST(PhysicsQueries, BoxAndCapsuleProbes) {
    MakeSphere("ball", {3, 0, 0}, 0.5f);
    const glm::quat turned = glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0));
    // The sizes are half extents: unturned, the box ends at x 2.2, short of the ball's edge at
    // 2.5.
    EXPECT_FALSE(Physics::CheckBox({1, 0, 0}, {1.2f, 1, 1.2f}, glm::quat(1, 0, 0, 0)));
    EXPECT_TRUE(Physics::CheckBox({1, 0, 0}, {1.2f, 1, 1.2f}, turned)) << "the turned box reaches x 2.7";
    // The capsule ends at x 2.4 + 0.2 = 2.6, past the ball's edge at 2.5.
    EXPECT_TRUE(Physics::CheckCapsule({0, 0, 0}, {2.4f, 0, 0}, 0.2f));
    // The axis passes 1 above the ball's centre, more than the radii's sum of 0.7.
    EXPECT_FALSE(Physics::CheckCapsule({0, 1, 0}, {3, 1, 0}, 0.2f));
}
