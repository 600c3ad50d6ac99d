#pragma once

#include "platform/render/PropertyId.h"

#include <glm/glm.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace stopgo::platform {

// Per-renderer values that override its material's without copying the material (a tint on one
// character of many sharing a material). A renderer keeps its own copy of the block it is given.
class MaterialPropertyBlock {
public:
    void SetColor(PropertyId id, glm::vec4 color);
    void SetFloat(PropertyId id, float value);
    std::optional<glm::vec4> GetColor(PropertyId id) const;
    std::optional<float> GetFloat(PropertyId id) const;

    bool IsEmpty() const { return _colors.empty() && _floats.empty(); }
    void Clear();

    const std::vector<std::pair<PropertyId, glm::vec4>>& Colors() const { return _colors; }
    const std::vector<std::pair<PropertyId, float>>& Floats() const { return _floats; }

    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::vector<std::pair<PropertyId, glm::vec4>> _colors;
    std::vector<std::pair<PropertyId, float>> _floats;
};

} // namespace stopgo::platform
