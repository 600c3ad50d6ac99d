/*
 * Checks the rotation conventions, pose arithmetic and tree operations of transforms. Angles are
 * in degrees, and vectors are compared component by component within a small tolerance. Each test
 * builds its own objects and reads the results straight back, without stepping an engine.
 */
#include "platform/scene/GameObject.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace stopgo::platform;

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Transform, EulerAnglesFollowTheLeftHandedYUpConvention) {
    auto& o = GameObject::Create("o");
    auto& t = o.GetTransform();
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0}); // yaw right turns forward to +X
    t.SetEulerAngles({90, 0, 0});
    ExpectNear(t.Forward(), {0, -1, 0}); // positive pitch looks down
    t.SetEulerAngles({0, 0, 90});
    ExpectNear(t.Right(), {0, 1, 0});
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{30, 45, 10}, {30, 45, 10}}, {{-20, 0, 0}, {340, 0, 0}},
        {{0, 720, 0}, {0, 0, 0}},   {{10, 200, 350}, {10, 200, 350}},
    };
    auto& t = GameObject::Create("o").GetTransform();
    for (const auto& c : cases) {
        t.SetLocalEulerAngles(c.in);
        const glm::vec3 back = t.LocalEulerAngles();
        const glm::quat q1 = Transform::QuatFromEuler(back), q2 = Transform::QuatFromEuler(c.out);
        // Compares rotations rather than angles, since different Euler triples can describe the
        // same one. A quaternion and its negative are the same rotation too, hence the absolute
        // value.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.f, 1e-4f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            // The range is half open: a full turn must read back as 0, never as 360.
            EXPECT_LT(back[i], 360.f);
        }
    }
}

TEST(Transform, HierarchyComposesAndReparentingKeepsWorldPose) {
    auto& parent = GameObject::Create("p").GetTransform();
    auto& child = GameObject::Create("c", &parent).GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved
    // by the parent's (10, 0, 0), which gives (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    // By default the world pose is kept, so the parent's scale of 2 ends up in the child's own
    // scale.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // With false the local values are kept instead: the (12, 0, 0) it had as a root is now read
    // relative to the parent, and the world position changes.
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {12, 0, 0});
    EXPECT_EQ(parent.Find("c"), &child);
}

TEST(Transform, LookAtTurnsForwardTowardTheTarget) {
    auto& t = GameObject::Create("o").GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt({1, 0, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    // From (1, 0, 1) the target lies at an offset of (-4, 0, 0), so forward becomes -X.
    t.LookAt({-3, 0, 1});
    ExpectNear(t.Forward(), {-1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
    t.LookAt({1, 10, 1}); // straight up: no NaN
    ExpectNear(t.Forward(), {0, 1, 0});
    t.LookAt(t.Position()); // zero direction keeps the rotation
    ExpectNear(t.Forward(), {0, 1, 0});
}

TEST(Transform, SiblingOrderCanBeChanged) {
    auto& p = GameObject::Create("p").GetTransform();
    auto& a = GameObject::Create("a", &p).GetTransform();
    auto& b = GameObject::Create("b", &p).GetTransform();
    EXPECT_EQ(a.SiblingIndex(), 0u);
    a.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(0), &b);
    EXPECT_EQ(p.GetChild(1), &a);
    // Parenting under a descendant would make a cycle: refused.
    p.SetParent(&a);
    EXPECT_EQ(p.Parent(), nullptr);
}
