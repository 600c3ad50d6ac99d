/*
 * Checks PhysicsExt::LinecastNonAlloc against two box colliders on the z axis: the returned count,
 * the hit distance, the cut-off at the end point, a buffer shorter than the hits, a layer mask and
 * a line of no length.
 */
#include "toolkit/extensions/PhysicsExt.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <array>

using namespace stopgo;
using platform::RaycastHit;
using toolkit::PhysicsExt;

TEST(PhysicsExt, LinecastFindsWhatLiesBetweenThePointsOnly) {
    auto& near = platform::GameObject::Create("near");
    near.GetTransform().SetPosition({0, 0, 2});
    near.AddComponent<platform::BoxCollider>();
    auto& far = platform::GameObject::Create("far");
    far.GetTransform().SetPosition({0, 0, 10});
    far.AddComponent<platform::BoxCollider>();

    std::array<RaycastHit, 4> hits{};
    EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0, 0, 0}, {0, 0, 5}, hits, platform::Physics::kAllLayers), 1);
    // Distance runs to the face the line enters, not to the centre: 2 less a half size of 0.5 is
    // 1.5.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0, 0, 0}, {0, 0, 20}, hits, platform::Physics::kAllLayers), 2);
    EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0, 0, 0}, {0, 0, 20}, std::span(hits).first(1),
                                           platform::Physics::kAllLayers),
              1)
        << "only as many as the buffer holds";
    EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0, 0, 0}, {0, 0, 20}, hits, platform::LayerMask::FromLayer(3)),
              0);
    // The point lies on the near box's face, so the 0 comes from the missing length, not from
    // empty space.
    EXPECT_EQ(PhysicsExt::LinecastNonAlloc({0, 0, 1.5f}, {0, 0, 1.5f}, hits, platform::Physics::kAllLayers),
              0)
        << "coincident points cast nothing";
}
