#pragma once

namespace stopgo::platform {

// Attribute locations every scene shader agrees on. Mesh data comes first; the per-instance values
// of a mesh batch (MeshInstance) follow, one vec4 column each.
namespace GlVertexLayout {
constexpr unsigned kPosition = 0;
constexpr unsigned kNormal = 1;
constexpr unsigned kUv = 2;
constexpr unsigned kColor = 3;
constexpr unsigned kInstanceModel = 4; // four columns: 4..7
constexpr unsigned kInstanceColor = 8;
constexpr unsigned kInstanceEmission = 9;
constexpr unsigned kInstanceSurface = 10;
constexpr unsigned kInstanceColumns = 7; // vec4 columns in one MeshInstance
} // namespace GlVertexLayout

} // namespace stopgo::platform
