/*
 * Builds the standard shapes as indexed triangle meshes and caches one shared copy per type. Most
 * surfaces go through AddGrid, which samples a function of u and v into vertices and joins them
 * into cells; flat round caps come from AddDisc. Both hand their triangles to AddTriangle, which
 * reads the stored positions and normals to fix the winding, so vertices must be added before the
 * triangles that use them and the normals must point outwards. PrimitiveMeshes::Get builds a shape
 * on first request, while the torus and rounded box builders can also be called directly for a
 * mesh of the caller's own.
 */
#include "platform/render/PrimitiveMeshes.h"

#include "platform/core/StaticReset.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace stopgo::platform {

namespace {
constexpr float kPi = glm::pi<float>();
constexpr float kTwoPi = glm::two_pi<float>();

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Fills the three arrays together, so one index addresses position, normal and uv alike.
std::uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds a triangle wound clockwise seen from the side its vertex normals face (cross(b - a, c - a)
// along the normals, the left-handed convention); degenerate triangles (at sphere poles) are dropped.
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // The cross product's length is twice the triangle's area, and the dot product squares it, so
    // the limit applies to a squared value.
    if (glm::dot(face, face) < 1e-14f) {
        return;
    }
    const glm::vec3 normals = m.normals[a] + m.normals[b] + m.normals[c];
    // Callers may therefore pass corners in either order; the summed normals decide which side is
    // the front.
    if (glm::dot(face, normals) < 0.f) {
        std::swap(b, c);
    }
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A (cols + 1) x (rows + 1) vertex grid over u, v in 0..1, two triangles per cell.
void AddGrid(Mesh& m, int cols, int rows, const std::function<Vertex(float u, float v)>& at) {
    // Indices start after the vertices already present, so several grids and discs can share one
    // mesh.
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            // The last column lands exactly on u = 1. On a closed shape it repeats the positions
            // of column 0 with a different u, so the texture does not run backwards across the
            // last cell.
            const float u = static_cast<float>(c) / static_cast<float>(cols);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            const Vertex vx = at(u, v);
            AddVertex(m, vx.position, vx.normal, {u, v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r) {
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(cols); ++c) {
            // With one column and first = 4, the cell's corners are 4 and 5 in this row and 6 and
            // 7 in the next.
            const std::uint32_t i0 = first + r * stride + c;
            const std::uint32_t i1 = i0 + 1;
            const std::uint32_t i2 = i0 + stride;
            const std::uint32_t i3 = i2 + 1;
            AddTriangle(m, i0, i2, i1);
            AddTriangle(m, i1, i2, i3);
        }
    }
}

// A flat disc at height y facing normal.y's sign, as a fan around a centre vertex.
void AddDisc(Mesh& m, float y, float radius, float normalY, int segments) {
    const glm::vec3 n(0.f, normalY, 0.f);
    const std::uint32_t centre = AddVertex(m, {0.f, y, 0.f}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m.positions.size());
    // The rim's first point is added again at the end, so the fan closes without a wrapped index:
    // 24 segments give 25 rim vertices, one centre and 24 triangles.
    for (int s = 0; s <= segments; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec2 dir(std::cos(a), std::sin(a));
        // The uv maps the disc onto the circle that touches the edges of the unit texture square.
        AddVertex(m, {dir.x * radius, y, dir.y * radius}, n, dir * 0.5f + 0.5f);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        AddTriangle(m, centre, first + s, first + s + 1);
    }
}

// On a unit sphere the normal is also the position. For example u = 0.25, v = 0.5 gives a quarter
// turn on the equator, which is (0, 0, 1).
glm::vec3 SphereNormal(float u, float v) {
    // v = 0 at the top pole, 1 at the bottom; u around +Y.
    const float theta = v * kPi;
    const float phi = u * kTwoPi;
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}

Mesh Cube() {
    Mesh m;
    m.name = "Cube";
    // Each face: its normal and two in-plane axes spanning it.
    const std::array<std::array<glm::vec3, 3>, 6> faces{{
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
    }};
    // Each face gets four vertices of its own, 24 in all, because the corners need a different
    // normal per face for hard edges. On the first face u = v = 0 gives (0.5, -0.5, -0.5).
    for (const auto& f : faces) {
        AddGrid(m, 1, 1, [&](float u, float v) {
            return Vertex{f[0] * 0.5f + f[1] * (u - 0.5f) + f[2] * (v - 0.5f), f[0]};
        });
    }
    return m;
}

Mesh Sphere() {
    Mesh m;
    m.name = "Sphere";
    // The grid has 25 x 17 vertices. The two pole rows collapse to points, so AddTriangle drops
    // one triangle per cell there, leaving 720 of 768.
    AddGrid(m, 24, 16, [](float u, float v) {
        const glm::vec3 n = SphereNormal(u, v);
        return Vertex{n * 0.5f, n};
    });
    return m;
}

Mesh Cylinder() {
    Mesh m;
    m.name = "Cylinder";
    constexpr int kSegments = 24;
    AddGrid(m, kSegments, 1, [](float u, float v) {
        const float a = u * kTwoPi;
        const glm::vec3 n(std::cos(a), 0.f, std::sin(a));
        // The side runs from y = 1 at v = 0 down to y = -1, a height of 2 at radius 0.5.
        return Vertex{n * 0.5f + glm::vec3(0.f, 1.f - 2.f * v, 0.f), n};
    });
    // The caps have their own rim vertices, since their normals point along Y while the side's
    // point outwards.
    AddDisc(m, 1.f, 0.5f, 1.f, kSegments);
    AddDisc(m, -1.f, 0.5f, -1.f, kSegments);
    return m;
}

Mesh Capsule() {
    Mesh m;
    m.name = "Capsule";
    // A sphere of radius 0.5 cut at the equator, the halves pushed 0.5 up and down; the equator row
    // appears twice, so the straight middle is the band between the two copies.
    constexpr int kHalfRows = 8;
    AddGrid(m, 24, 2 * kHalfRows + 1, [](float u, float v) {
        // Recovers the whole row number from v, with rounding to absorb float error. Rows 8 and 9
        // both get sphereV = 0.5, the first raised to y = 0.5 and the second lowered to y = -0.5,
        // so the total height is 2.
        const int row = static_cast<int>(std::lround(v * (2 * kHalfRows + 1)));
        const bool top = row <= kHalfRows;
        const float sphereV = static_cast<float>(top ? row : row - 1) / static_cast<float>(2 * kHalfRows);
        const glm::vec3 n = SphereNormal(u, sphereV);
        return Vertex{n * 0.5f + glm::vec3(0.f, top ? 0.5f : -0.5f, 0.f), n};
    });
    return m;
}

Mesh Plane() {
    Mesh m;
    m.name = "Plane";
    // Spans 10 x 10 units in 100 cells facing +Y, with the uv running 0..1 once over the whole
    // plane.
    AddGrid(m, 10, 10, [](float u, float v) {
        return Vertex{{(u - 0.5f) * 10.f, 0.f, (v - 0.5f) * 10.f}, {0.f, 1.f, 0.f}};
    });
    return m;
}

Mesh Quad() {
    Mesh m;
    m.name = "Quad";
    // A unit square in the XY plane whose front faces -Z.
    AddGrid(m, 1, 1, [](float u, float v) { return Vertex{{u - 0.5f, v - 0.5f, 0.f}, {0.f, 0.f, -1.f}}; });
    return m;
}

Mesh Cone() {
    Mesh m;
    m.name = "Cone";
    constexpr int kSegments = 24;
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const float slope = std::atan2(0.5f, 1.f);
    // v = 0 is the tip at y = 0.5 and v = 1 the base. The tip is stored once per column so that
    // each copy keeps its own side normal; the triangles that collapse there are dropped.
    AddGrid(m, kSegments, 1, [&](float u, float v) {
        const float a = u * kTwoPi;
        const glm::vec3 n(std::cos(a) * std::cos(slope), std::sin(slope), std::sin(a) * std::cos(slope));
        const float radius = 0.5f * v;
        return Vertex{{std::cos(a) * radius, 0.5f - v, std::sin(a) * radius}, n};
    });
    AddDisc(m, -0.5f, 0.5f, -1.f, kSegments);
    return m;
}

Mesh Build(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube:
        return Cube();
    case PrimitiveType::Sphere:
        return Sphere();
    case PrimitiveType::Cylinder:
        return Cylinder();
    case PrimitiveType::Capsule:
        return Capsule();
    case PrimitiveType::Plane:
        return Plane();
    case PrimitiveType::Quad:
        return Quad();
    case PrimitiveType::Cone:
        return Cone();
    case PrimitiveType::Torus:
        return PrimitiveMeshes::BuildTorus(0.5f, 0.1f);
    case PrimitiveType::RoundedBox:
        return PrimitiveMeshes::BuildRoundedBox(0.15f);
    }
    // Reached only by a value that matches none of the cases.
    return Cube();
}

// Sizes the cache from the highest enumerator used, so a type added after RoundedBox needs this
// line changed too.
constexpr std::size_t kTypeCount = static_cast<std::size_t>(PrimitiveType::RoundedBox) + 1;

std::array<std::shared_ptr<const Mesh>, kTypeCount>& Cache() {
    static std::array<std::shared_ptr<const Mesh>, kTypeCount> cache;
    // The hook is created with the cache on first use. Its callback only drops the cache's
    // references: a mesh still held elsewhere stays alive, and the next Get builds a new one.
    static StaticResetHook hook{[] { Cache() = {}; }};
    return cache;
}
} // namespace

std::shared_ptr<const Mesh> PrimitiveMeshes::Get(PrimitiveType type) {
    auto& slot = Cache()[static_cast<std::size_t>(type)];
    if (!slot) {
        // Stored as const because all callers of this type share the one object.
        slot = std::make_shared<const Mesh>(Build(type));
    }
    return slot;
}

Mesh PrimitiveMeshes::BuildTorus(float ringRadius, float tubeRadius, int segments, int sides) {
    Mesh m;
    m.name = "Torus";
    // Fewer than 3 steps in either direction would enclose no volume, so both counts are raised to
    // at least 3.
    AddGrid(m, std::max(3, segments), std::max(3, sides), [&](float u, float v) {
        const float a = u * kTwoPi; // around the ring
        const float b = v * kTwoPi; // around the tube
        const glm::vec3 out(std::cos(a), 0.f, std::sin(a));
        const glm::vec3 n = out * std::cos(b) + glm::vec3(0.f, std::sin(b), 0.f);
        // The ring radius runs to the middle of the tube: 0.5 and 0.1 give an outer radius of 0.6
        // and a hole of radius 0.4.
        return Vertex{out * ringRadius + n * tubeRadius, n};
    });
    return m;
}

Mesh PrimitiveMeshes::BuildRoundedBox(float radius, int edgeSegments) {
    Mesh m;
    m.name = "RoundedBox";
    // At 0.5 the inner box shrinks to a point and the shape becomes a sphere; at 0 it is a plain
    // cube, and the grid lines that coincide give triangles AddTriangle drops.
    const float r = std::clamp(radius, 0.f, 0.5f);
    const int k = std::max(1, edgeSegments);
    // Grid lines across a face: k inside each rounded band, one flat span between them.
    std::vector<float> lines;
    // With r = 0.15 and k = 1 the two loops give -0.5, -0.35, 0.35 and 0.5, which makes 3 cells
    // per direction.
    for (int i = 0; i <= k; ++i) {
        lines.push_back(-0.5f + r * static_cast<float>(i) / static_cast<float>(k));
    }
    for (int i = k; i >= 0; --i) {
        lines.push_back(0.5f - r * static_cast<float>(i) / static_cast<float>(k));
    }
    const int cells = static_cast<int>(lines.size()) - 1;
    const auto line = [&](float t) {
        // AddGrid passes evenly spaced values, so t times the cell count is a whole index apart
        // from rounding error; the lookup turns it into the uneven spacing.
        return lines[static_cast<std::size_t>(std::lround(t * static_cast<float>(cells)))];
    };
    const glm::vec3 inner(0.5f - r);
    // Each face point of the unit cube is pulled onto the rounded surface around the inner box.
    const glm::vec3 axes[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : axes) {
        AddGrid(m, cells, cells, [&](float u, float v) {
            const glm::vec3 p = face[0] * 0.5f + face[1] * line(u) + face[2] * line(v);
            // The nearest point of the inner box. For r = 0.15, p = (0.5, 0.5, 0.35) has the core
            // (0.35, 0.35, 0.35), so the normal is about (0.707, 0.707, 0) and the vertex moves to
            // about (0.456, 0.456, 0.35). In the flat middle only one axis differs, and p stays
            // where it is.
            const glm::vec3 core = glm::clamp(p, -inner, inner);
            const glm::vec3 out = p - core;
            const float len = glm::length(out);
            // With a zero radius p equals its core and there is no direction to normalise, so the
            // face's own normal is used.
            const glm::vec3 n = len > 1e-6f ? out / len : face[0];
            return Vertex{core + n * r, n};
        });
    }
    return m;
}

} // namespace stopgo::platform
