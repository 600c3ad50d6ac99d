/*
 * Tests the overlap and raycast geometry directly on world shapes, without stepping the
 * simulation. Each table row holds builders that create colliders when the test calls them; the
 * test takes their world shapes and compares the result with the row. Two further tests check how
 * scale, rotation and a parent transform enter a world shape. Many rows come in pairs just inside
 * and just outside a limit, so a small error in a radius or an axis shows up.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace stopgo::platform;

namespace {
using Builder = std::function<Collider&()>;

// Returns a recipe, not an object: the collider is created when the test calls it, not while the
// table is put together. The arguments are captured by value because the recipe outlives this
// call.
Builder Sphere(glm::vec3 position, float radius, glm::vec3 scale = glm::vec3(1.f)) {
    return [=]() -> Collider& {
        auto& o = GameObject::Create("sphere");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale(scale);
        auto& c = o.AddComponent<SphereCollider>();
        c.SetRadius(radius);
        return c;
    };
}

// The angles are in degrees, and the size is the full edge length, so a box of size 2 reaches 1
// from its centre.
Builder Box(glm::vec3 position, glm::vec3 size, glm::vec3 euler = glm::vec3(0.f)) {
    return [=]() -> Collider& {
        auto& o = GameObject::Create("box");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles(euler);
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize(size);
        return c;
    };
}

// A capsule of radius r whose end-sphere centres lie `half` either side of position along the axis.
Builder Capsule(glm::vec3 position, float radius, float half,
                CapsuleCollider::Axis axis = CapsuleCollider::Axis::Y) {
    return [=]() -> Collider& {
        auto& o = GameObject::Create("capsule");
        o.GetTransform().SetPosition(position);
        auto& c = o.AddComponent<CapsuleCollider>();
        c.SetRadius(radius);
        // The height includes both round ends: radius 0.5 and half 1 give height 3, with the
        // end-sphere centres 1 from the middle.
        c.SetHeight(2.f * (half + radius));
        c.SetDirection(axis);
        return c;
    };
}

struct PairCase {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    std::string name;
    Builder a;
    Builder b;
    bool overlaps;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapePairs : public testing::TestWithParam<PairCase> {};
} // namespace

TEST_P(ShapePairs, OverlapIsSymmetricAndMatchesTheTable) {
    const auto& param = GetParam();
    const auto shapeA = param.a().WorldShape();
    const auto shapeB = param.b().WorldShape();
    EXPECT_EQ(physics::Intersect(shapeA, shapeB), param.overlaps);
    // Asked in both orders, since a pair of different shape kinds must give the same answer
    // whichever comes first.
    EXPECT_EQ(physics::Intersect(shapeB, shapeA), param.overlaps);

    if (param.overlaps) {
        // The contact pushes a out of b: after moving a by normal * depth the two at most touch.
        physics::Contact contact;
        ASSERT_TRUE(physics::Intersect(shapeA, shapeB, &contact));
        EXPECT_GE(contact.depth, 0.f);
        EXPECT_NEAR(glm::length(contact.normal), 1.f, 1e-4f);
        auto moved = shapeA;
        // The extra 0.01 keeps rounding from leaving the two in contact. The copy is moved, so
        // shapeA stays as it was.
        moved.Translate(contact.normal * (contact.depth + 0.01f));
        EXPECT_FALSE(physics::Intersect(moved, shapeB)) << "contact does not separate the pair";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShapePairs,
    testing::Values(
        PairCase{"sphere_sphere_apart", Sphere({0, 0, 0}, 1), Sphere({2.1f, 0, 0}, 1), false},
        PairCase{"sphere_sphere_overlap", Sphere({0, 0, 0}, 1), Sphere({1.9f, 0, 0}, 1), true},
        PairCase{"sphere_scaled_by_largest_axis", Sphere({0, 0, 0}, 0.5f, {1, 3, 1}), Sphere({0, 2.4f, 0}, 1),
                 true},
        PairCase{"sphere_box_face_apart", Sphere({0, 1.6f, 0}, 0.5f), Box({0, 0, 0}, {2, 2, 2}), false},
        PairCase{"sphere_box_face_overlap", Sphere({0, 1.4f, 0}, 0.5f), Box({0, 0, 0}, {2, 2, 2}), true},
        PairCase{"sphere_box_corner_apart", Sphere({1.4f, 1.4f, 1.4f}, 0.5f), Box({0, 0, 0}, {2, 2, 2}),
                 false},
        PairCase{"sphere_inside_box", Sphere({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, {2, 2, 2}), true},
        PairCase{"sphere_rotated_box", Sphere({1.3f, 0, 0}, 0.1f), Box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
                 true},
        PairCase{"sphere_capsule_side", Sphere({0.9f, 0.8f, 0}, 0.5f), Capsule({0, 0, 0}, 0.5f, 1), true},
        PairCase{"sphere_capsule_beyond_cap", Sphere({0, 2.1f, 0}, 0.5f), Capsule({0, 0, 0}, 0.5f, 1), false},
        PairCase{"capsule_capsule_crossed", Capsule({0, 0, 0}, 0.3f, 2),
                 Capsule({0, 0, 0.5f}, 0.3f, 2, CapsuleCollider::Axis::X), true},
        PairCase{"capsule_capsule_parallel_apart", Capsule({0, 0, 0}, 0.3f, 2),
                 Capsule({0.7f, 0, 0}, 0.3f, 2), false},
        PairCase{"capsule_box_end_in", Capsule({0, 2.2f, 0}, 0.5f, 1), Box({0, 0, 0}, {2, 2, 2}), true},
        PairCase{"capsule_box_end_out", Capsule({0, 2.6f, 0}, 0.5f, 1), Box({0, 0, 0}, {2, 2, 2}), false},
        PairCase{"capsule_through_box", Capsule({0, 0, 0}, 0.2f, 3, CapsuleCollider::Axis::Z),
                 Box({0, 0, 0}, {1, 1, 1}), true},
        PairCase{"capsule_passes_box_edge", Capsule({1.15f, 0, 1.15f}, 0.2f, 3), Box({0, 0, 0}, {2, 2, 2}),
                 false},
        PairCase{"box_box_apart", Box({0, 0, 0}, {1, 1, 1}), Box({1.1f, 0, 0}, {1, 1, 1}), false},
        PairCase{"box_box_overlap", Box({0, 0, 0}, {1, 1, 1}), Box({0.9f, 0.2f, 0}, {1, 1, 1}), true},
        PairCase{"box_box_rotated_corner_in", Box({0, 0, 0}, {1, 1, 1}),
                 Box({1.15f, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
        PairCase{"box_box_rotated_corner_out", Box({0, 0, 0}, {1, 1, 1}),
                 Box({1.25f, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
        // Bounds overlap here; only the turned box's face axis separates them.
        PairCase{"box_box_diagonal_gap", Box({0, 0, 0}, {1, 1, 1}), Box({1, 0, 1}, {1, 1, 1}, {0, 45, 0}),
                 false},
        PairCase{"box_box_diagonal_touch", Box({0, 0, 0}, {1, 1, 1}),
                 Box({0.8f, 0, 0.8f}, {1, 1, 1}, {0, 45, 0}), true}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST(ShapeFromTransform, FollowsParentRotationAndScale) {
    auto& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = GameObject::Create("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1});
    auto& box = child.AddComponent<BoxCollider>();
    // The offset is in the child's space, so the parent's scale and turn apply to it as well. The
    // local point (0.5, 0, 1) doubles to (1, 0, 2), turns to (2, 0, -1) and lands at (12, 0, -1).
    box.SetCenter({0.5f, 0, 0});
    box.SetSize({1, 2, 3});

    const auto shape = box.WorldShape();
    // Local +Z turns to world +X under a 90 degree yaw; local +X to world -Z.
    const glm::vec3 expectedCentre =
        parent.GetTransform().TransformPoint(child.GetTransform().LocalPosition() + glm::vec3(0.5f, 0, 0));
    // For a box, p0 holds the centre.
    EXPECT_NEAR(glm::distance(shape.p0, expectedCentre), 0.f, 1e-4f);
    EXPECT_NEAR(shape.bounds.max.x - shape.bounds.min.x, 6.f, 1e-4f); // size z 3 x scale 2
    EXPECT_NEAR(shape.bounds.max.y - shape.bounds.min.y, 4.f, 1e-4f);
    EXPECT_NEAR(shape.bounds.max.z - shape.bounds.min.z, 2.f, 1e-4f);
}

TEST(ShapeFromTransform, CapsuleScalesHeightAlongItsAxisAndRadiusAcross) {
    auto& o = GameObject::Create("capsule");
    // Three different scales show which one is used where: the y scale stretches the height, and
    // the larger of x and z sets the radius.
    o.GetTransform().SetLocalScale({3, 2, 1});
    auto& c = o.AddComponent<CapsuleCollider>();
    c.SetRadius(0.5f);
    c.SetHeight(4.f);
    const auto shape = c.WorldShape();
    EXPECT_FLOAT_EQ(shape.radius, 1.5f); // the larger of the x and z scales
    // The end points are the centres of the round ends, so their distance is the scaled height
    // less two radii: 8 - 3 = 5.
    EXPECT_NEAR(glm::distance(shape.p0, shape.p1), 4.f * 2.f - 2.f * 1.5f, 1e-4f);
}

namespace {
struct RayCase {
    std::string name;
    Builder target;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    // When this is false, the distance and normal of the row are not looked at.
    bool hits;
    float distance;
    glm::vec3 normal;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RayCasts : public testing::TestWithParam<RayCase> {};
} // namespace

TEST_P(RayCasts, HitDistanceAndNormal) {
    const auto& param = GetParam();
    const auto shape = param.target().WorldShape();
    const auto hit =
        physics::RayCast(shape, param.origin, glm::normalize(param.direction), param.maxDistance);
    // An assertion, so a wrong hit state ends the test before the distance and normal are
    // compared.
    ASSERT_EQ(hit.has_value(), param.hits);
    if (hit) {
        EXPECT_NEAR(hit->distance, param.distance, 1e-4f);
        EXPECT_NEAR(glm::distance(hit->normal, param.normal), 0.f, 1e-4f);
    }
}

// A ray that starts inside a sphere reports no hit, and neither does one that points away. The
// turned box has its length of 4 along x after the yaw, so its face is at -2 and the ray from -10
// travels 8. The capsule's side is hit at y 0.5, between the end centres at -1 and 1, after 5 -
// 0.5 = 4.5. Its top lies at 1 + 0.5 = 1.5, which is 3.5 below the start at 5.
INSTANTIATE_TEST_SUITE_P(
    Table, RayCasts,
    testing::Values(
        RayCase{"sphere_front", Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 100, true, 4, {0, 0, -1}},
        RayCase{"sphere_too_far", Sphere({0, 0, 5}, 1), {0, 0, 0}, {0, 0, 1}, 3.9f, false, 0, {}},
        RayCase{"sphere_behind", Sphere({0, 0, -5}, 1), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        RayCase{"sphere_from_inside", Sphere({0, 0, 0}, 1), {0, 0, 0}, {0, 0, 1}, 100, false, 0, {}},
        RayCase{"box_top_face", Box({0, 0, 0}, {2, 2, 2}), {0, 10, 0}, {0, -1, 0}, 100, true, 9, {0, 1, 0}},
        RayCase{"box_turned",
                Box({0, 0, 0}, {2, 2, 4}, {0, 90, 0}),
                {-10, 0, 0},
                {1, 0, 0},
                100,
                true,
                8,
                {-1, 0, 0}},
        RayCase{"box_miss_beside", Box({0, 0, 0}, {2, 2, 2}), {0, 10, 1.5f}, {0, -1, 0}, 100, false, 0, {}},
        RayCase{"capsule_side",
                Capsule({0, 0, 0}, 0.5f, 1),
                {-5, 0.5f, 0},
                {1, 0, 0},
                100,
                true,
                4.5f,
                {-1, 0, 0}},
        RayCase{
            "capsule_cap", Capsule({0, 0, 0}, 0.5f, 1), {0, 5, 0}, {0, -1, 0}, 100, true, 3.5f, {0, 1, 0}}),
    [](const testing::TestParamInfo<RayCase>& info) { return info.param.name; });
