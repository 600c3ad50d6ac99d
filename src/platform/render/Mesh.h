#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::platform {

// Triangle mesh data in world-engine conventions (Y up, left-handed, clockwise front faces seen
// from outside, as the common mobile engines use). Shared by primitives, the road extruder and the
// renderer; `version` changes whenever the data changes so the GPU copy can be refreshed.
struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // empty or one per position
    std::vector<glm::vec2> uvs;      // empty or one per position
    std::vector<glm::vec4> colors;   // empty or one per position
    std::vector<std::uint32_t> indices; // three per triangle
    std::uint64_t version = 0;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    void MarkChanged() { ++version; }
};

} // namespace stopgo::platform
