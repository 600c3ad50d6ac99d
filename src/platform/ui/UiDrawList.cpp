/*
 * Collects vertices and indices and groups them into draw commands in the order they arrive.
 * SetState only records the texture and clip; AddTriangle compares them with the last command and
 * extends it or opens a new one. Clear does not touch the version, which MarkRebuilt raises.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace stopgo::platform {

void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _texture = {};
    _clip = {};
}

void UiDrawList::SetState(UiTexture texture, const UiClip& clip) {
    _texture = texture;
    _clip = clip;
}

glm::u8vec4 UiDrawList::PackColor(glm::vec4 color) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 gives 128. Clamping first keeps
    // 1 at 255 and stops larger values from overflowing the byte.
    const glm::vec4 c = glm::clamp(color, glm::vec4(0.f), glm::vec4(1.f)) * 255.f + 0.5f;
    return glm::u8vec4(static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y),
                       static_cast<std::uint8_t>(c.z), static_cast<std::uint8_t>(c.w));
}

void UiDrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A state change starts a command only when triangles arrive, so empty commands never appear.
    if (_commands.empty() || _commands.back().IsModel() || !(_commands.back().texture == _texture) ||
        !(_commands.back().clip == _clip)) {
        _commands.push_back(UiDrawCommand{_texture, _clip, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
    _commands.back().indexCount += 3;
}

void UiDrawList::AddModel(ObjectId slot, const UiClip& clip) {
    UiDrawCommand command{};
    command.clip = clip;
    command.indexOffset = static_cast<std::uint32_t>(_indices.size());
    command.model = slot;
    _commands.push_back(command);
}

void UiDrawList::AddQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                         glm::vec4 color) {
    AddQuad(corners, uvMin, uvMax, PackColor(color));
}

void UiDrawList::AddQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                         glm::u8vec4 color) {
    // Texture v runs downwards, so the bottom corners take uvMax.y. The two triangles share the
    // diagonal and wind the same way.
    const auto bl = AddVertex(corners[0], {uvMin.x, uvMax.y}, color);
    const auto tl = AddVertex(corners[1], uvMin, color);
    const auto tr = AddVertex(corners[2], {uvMax.x, uvMin.y}, color);
    const auto br = AddVertex(corners[3], uvMax, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(tr, br, bl);
}

} // namespace stopgo::platform
