/*
 * Keeps override values in two flat lists, one for colours and one for floats, with at most one
 * entry per id. Setting a value replaces the entry in place or appends it, and a lookup gives an
 * empty optional when the id has no entry, so a caller can tell "not overridden" from any real
 * value.
 */
#include "platform/render/MaterialPropertyBlock.h"

namespace stopgo::platform {

namespace {
template <class T> void Upsert(std::vector<std::pair<PropertyId, T>>& list, PropertyId id, T value) {
    for (auto& [key, existing] : list) {
        if (key == id) {
            existing = value;
            return;
        }
    }
    list.emplace_back(id, value);
}

template <class T> std::optional<T> Lookup(const std::vector<std::pair<PropertyId, T>>& list, PropertyId id) {
    for (const auto& [key, value] : list) {
        if (key == id) {
            return value;
        }
    }
    return std::nullopt;
}
} // namespace

void MaterialPropertyBlock::SetColor(PropertyId id, glm::vec4 color) {
    // The base colour and emission ids go into the list like the rest; a block has no separate
    // fields for them.
    Upsert(_colors, id, color);
}
void MaterialPropertyBlock::SetFloat(PropertyId id, float value) {
    Upsert(_floats, id, value);
}
std::optional<glm::vec4> MaterialPropertyBlock::GetColor(PropertyId id) const {
    return Lookup(_colors, id);
}
std::optional<float> MaterialPropertyBlock::GetFloat(PropertyId id) const {
    return Lookup(_floats, id);
}

void MaterialPropertyBlock::Clear() {
    // clear() keeps the capacity, so re-tinting every frame does not allocate.
    _colors.clear();
    _floats.clear();
}

} // namespace stopgo::platform
