#pragma once

namespace stopgo::platform {

// The built-in shapes, in engine units (see PrimitiveMeshes).
enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Cone, Torus, RoundedBox };

} // namespace stopgo::platform
