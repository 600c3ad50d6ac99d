#pragma once

#include "platform/backend/sdl_gl/DynamicDrawList.h"
#include "platform/backend/sdl_gl/MeshDrawList.h"

#include <vector>

namespace stopgo::platform {

// One draw of the blended pass: a run of transparent mesh instances sharing mesh and material, or a
// run of dynamic vertices sharing their shading state.
struct TransparentCommand {
    enum class Kind { Mesh, Dynamic };
    Kind kind = Kind::Mesh;
    std::uint32_t first = 0; // instances (Mesh) or vertices (Dynamic)
    std::uint32_t count = 0;
    const std::shared_ptr<const Mesh>* mesh = nullptr; // Mesh
    const Material* material = nullptr;
    DynamicShading shading = DynamicShading::Plain; // Dynamic
    int fontPage = -1;
    bool additive = false;
};

// Interleaves the sorted transparent meshes and dynamic chunks into one back-to-front sequence
// (sorting order first; at equal keys meshes go first) and merges neighbours that can share a draw.
class TransparentQueue {
public:
    static void Build(const MeshDrawList& meshes, const DynamicDrawList& dynamic,
                      std::vector<TransparentCommand>& out);
};

} // namespace stopgo::platform
