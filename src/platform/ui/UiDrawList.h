#pragma once

#include "platform/ui/UiClip.h"
#include "platform/ui/UiDrawCommand.h"
#include "platform/ui/UiTexture.h"
#include "platform/ui/UiVertex.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace stopgo::platform {

// The triangles a canvas draws, bottom to top: vertices, indices and the commands that group them
// by texture and clip. Consecutive geometry with the same state joins one command. Storage is kept
// between builds, so rebuilding a canvas of the same size does not allocate.
class UiDrawList {
public:
    void Clear();

    // Geometry added from now on samples texture and is clipped to clip.
    void SetState(UiTexture texture, const UiClip& clip);
    std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color) {
        return AddVertex(position, uv, PackColor(color));
    }
    std::uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 color) {
        _vertices.push_back(UiVertex{position, uv, color});
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // The 3D content of a model slot, drawn between the geometry added before and after it.
    void AddModel(ObjectId slot, const UiClip& clip);
    // A quad from its corners in order bottom-left, top-left, top-right, bottom-right, with the
    // texture rect spread over them (uvMin at the top-left corner).
    void AddQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
    void AddQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::u8vec4 color);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<UiDrawCommand>& Commands() const { return _commands; }
    bool Empty() const { return _commands.empty(); }

    // Bumped each time the list is rebuilt: upload again when it changed.
    std::uint64_t Version() const { return _version; }
    void MarkRebuilt() { ++_version; }

    static glm::u8vec4 PackColor(glm::vec4 color);

private:
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<UiDrawCommand> _commands;
    UiTexture _texture;
    UiClip _clip;
    std::uint64_t _version = 0;
};

} // namespace stopgo::platform
