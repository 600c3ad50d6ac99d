#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveType.h"

#include <memory>

namespace stopgo::platform {

// The built-in meshes, each built once and shared by every renderer that draws it. Sizes follow
// common engines: cube 1x1x1 centred; sphere diameter 1; cylinder height 2 (y -1..1), radius 0.5;
// capsule height 2, radius 0.5; plane 10x10 on XZ facing +Y; quad 1x1 on XY facing -Z (towards a
// camera looking along +Z); cone height 1 (base y -0.5 radius 0.5, tip y 0.5); torus lying on XZ
// around +Y, ring radius 0.5, tube radius 0.1. All have normals and UVs; triangles are clockwise
// seen from the side the normals face.
class PrimitiveMeshes {
public:
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);

    // Builds a torus of other proportions (not cached). Segments run around the ring, sides around
    // the tube; fewer than 3 of either are raised to 3.
    static Mesh BuildTorus(float ringRadius, float tubeRadius, int segments = 32, int sides = 12);
    // Builds a 1x1x1 box centred on the origin whose edges and corners are rounded by radius
    // (clamped to 0..0.5); the cached RoundedBox uses 0.15.
    static Mesh BuildRoundedBox(float radius, int edgeSegments = 4);
};

} // namespace stopgo::platform
