/*
 * Checks the built-in meshes for the properties that drawing them relies on: matching attribute
 * arrays, unit normals, the right size around the origin and consistent winding. One parameterised
 * test walks every vertex and triangle of each shape in the table. The tests after it cover
 * sharing of built meshes, which way the quad faces and a torus with custom radii.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

using namespace stopgo::platform;

namespace {
struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    // Full extents along each axis, not half sizes.
    glm::vec3 size;
    bool convex; // every normal points away from the centre
};

// The torus has a ring radius of 0.5 and a tube radius of 0.1: 2 * (0.5 + 0.1) = 1.2 across and
// 0.2 high. It is not marked convex because the normals on its inner wall point towards the
// centre.
const PrimitiveCase kPrimitives[] = {
    {PrimitiveType::Cube, "Cube", {1.f, 1.f, 1.f}, true},
    {PrimitiveType::Sphere, "Sphere", {1.f, 1.f, 1.f}, true},
    {PrimitiveType::Cylinder, "Cylinder", {1.f, 2.f, 1.f}, true},
    {PrimitiveType::Capsule, "Capsule", {1.f, 2.f, 1.f}, true},
    {PrimitiveType::Plane, "Plane", {10.f, 0.f, 10.f}, false},
    {PrimitiveType::Quad, "Quad", {1.f, 1.f, 0.f}, false},
    {PrimitiveType::Cone, "Cone", {1.f, 1.f, 1.f}, true},
    {PrimitiveType::Torus, "Torus", {1.2f, 0.2f, 1.2f}, false},
    {PrimitiveType::RoundedBox, "RoundedBox", {1.f, 1.f, 1.f}, true},
};

class PrimitiveMeshesTest : public testing::TestWithParam<PrimitiveCase> {};
} // namespace

TEST_P(PrimitiveMeshesTest, HasConsistentAttributesBoundsAndOutwardClockwiseTriangles) {
    const auto& c = GetParam();
    const auto mesh = PrimitiveMeshes::Get(c.type);
    // These size checks are ASSERTs because the loops below index normals and uvs by position and
    // would read out of range if the arrays differed.
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, c.name);
    ASSERT_FALSE(mesh->positions.empty());
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    ASSERT_GT(mesh->TriangleCount(), 0u);
    ASSERT_EQ(mesh->indices.size() % 3, 0u);

    // Starts inside out, so the first vertex sets both corners.
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        lo = glm::min(lo, mesh->positions[i]);
        hi = glm::max(hi, mesh->positions[i]);
        EXPECT_NEAR(glm::length(mesh->normals[i]), 1.f, 1e-4f) << "vertex " << i;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(mesh->uvs[i], glm::vec2(0.f))) &&
                    glm::all(glm::lessThanEqual(mesh->uvs[i], glm::vec2(1.f))));
        if (c.convex) {
            // Meshes are centred on the origin, so a position doubles as the direction out from
            // the centre, and a negative product means an inward normal.
            EXPECT_GE(glm::dot(mesh->normals[i], mesh->positions[i]), -1e-4f) << "vertex " << i;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis] - lo[axis], c.size[axis], 1e-3f) << "axis " << axis;
        EXPECT_NEAR(hi[axis] + lo[axis], 0.f, 1e-3f) << "centred, axis " << axis;
    }

    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const auto a = mesh->indices[t];
        const auto b = mesh->indices[t + 1];
        const auto d = mesh->indices[t + 2];
        // Has to stop the test before the lookups below use these indices.
        ASSERT_LT(std::max({a, b, d}), mesh->positions.size());
        // A triangle with no area gives a zero cross product and so fails the strict comparison,
        // as does one wound the wrong way.
        const glm::vec3 face =
            glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[d] - mesh->positions[a]);
        const glm::vec3 normals = mesh->normals[a] + mesh->normals[b] + mesh->normals[d];
        // Left-handed, clockwise seen from outside: the face cross product runs along the normals.
        EXPECT_GT(glm::dot(face, normals), 0.f) << "triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, PrimitiveMeshesTest, testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMeshes, AreBuiltOnceAndShared) {
    const auto first = PrimitiveMeshes::Get(PrimitiveType::Sphere);
    // Compares pointers, so an equal mesh built a second time would fail.
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveType::Sphere), first);
    EXPECT_NE(PrimitiveMeshes::Get(PrimitiveType::Cube), first);
    const auto cube = PrimitiveMeshes::Get(PrimitiveType::Cube);
    EXPECT_EQ(cube->positions.size(), 24u); // four corners per face, so faces keep flat normals
    // Six faces of two triangles each.
    EXPECT_EQ(cube->TriangleCount(), 12u);
}

TEST(PrimitiveMeshes, QuadFacesACameraLookingAlongPlusZ) {
    const auto quad = PrimitiveMeshes::Get(PrimitiveType::Quad);
    for (const auto& n : quad->normals) {
        // The normal points to -Z, back towards a viewer that looks along +Z.
        EXPECT_EQ(n, glm::vec3(0.f, 0.f, -1.f));
    }
}

TEST(PrimitiveMeshes, CustomTorusHasTheRequestedRadii) {
    // Outer reach is 2 + 0.5 = 2.5 and height is the tube radius, 0.5. With 3 and 4 segments the
    // grid has (3 + 1) * (4 + 1) = 20 vertices, because the first row and column are repeated
    // where the surface closes.
    const Mesh torus = PrimitiveMeshes::BuildTorus(2.f, 0.5f, 1, 4); // too few segments: raised to 3
    glm::vec3 hi(-1e9f);
    for (const auto& p : torus.positions) {
        hi = glm::max(hi, p);
    }
    EXPECT_NEAR(hi.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hi.x, 2.5f, 1e-4f);
    EXPECT_EQ(torus.positions.size(), 20u);
}
