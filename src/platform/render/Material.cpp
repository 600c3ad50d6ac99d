/*
 * Stores a surface's look and counts its changes. Each setter writes its value and then raises
 * _version, even when the new value equals the old one, so a reader that remembers the last
 * version it saw knows when to refresh. Named values sit in small flat lists searched in order,
 * while the base colour and the emission have fields of their own. The PropertyId overloads route
 * those two ids to the fields, so both ways of access see one value.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

namespace {
// The returned pointer goes into the vector's storage, so it holds only until the next insertion.
template <class T> T* FindValue(std::vector<std::pair<PropertyId, T>>& list, PropertyId id) {
    for (auto& [key, value] : list) {
        if (key == id) {
            return &value;
        }
    }
    return nullptr;
}

template <class T> const T* FindValue(const std::vector<std::pair<PropertyId, T>>& list, PropertyId id) {
    // The cast lets both overloads share one search; the result becomes const again on return, so
    // nothing is written through it.
    return FindValue(const_cast<std::vector<std::pair<PropertyId, T>>&>(list), id);
}

template <class T> void Upsert(std::vector<std::pair<PropertyId, T>>& list, PropertyId id, T value) {
    if (T* existing = FindValue(list, id)) {
        *existing = value;
    } else {
        list.emplace_back(id, value);
    }
}
} // namespace

Material::Material(std::string name, glm::vec4 color) : _name(std::move(name)), _color(color) {}

std::shared_ptr<Material> Material::Create(std::string name, glm::vec4 color) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    // The copy counts its own changes from 0, so equal version numbers on two materials do not
    // mean equal contents.
    copy->_version = 0;
    return copy;
}

void Material::SetName(std::string name) {
    _name = std::move(name);
    ++_version;
}

void Material::SetColor(glm::vec4 color) {
    _color = color;
    ++_version;
}

void Material::SetEmission(glm::vec4 emission) {
    _emission = emission;
    ++_version;
}

void Material::SetTextureName(std::string name) {
    _texture = std::move(name);
    ++_version;
}

void Material::SetTextureScale(glm::vec2 scale) {
    _textureScale = scale;
    ++_version;
}

void Material::SetTextureOffset(glm::vec2 offset) {
    _textureOffset = offset;
    ++_version;
}

void Material::SetTextureScrollSpeed(glm::vec2 speed) {
    _textureScroll = speed;
    ++_version;
}

glm::vec2 Material::TextureOffsetAt(double seconds) const {
    // Wrap in double so a long session keeps sub-texel precision.
    const double x = static_cast<double>(_textureOffset.x) + static_cast<double>(_textureScroll.x) * seconds;
    const double y = static_cast<double>(_textureOffset.y) + static_cast<double>(_textureScroll.y) * seconds;
    // Subtracting the floor wraps negative values upward too: offset 0.25 with speed -0.5 after 1
    // second gives -0.25, and -0.25 - (-1) = 0.75.
    return {static_cast<float>(x - std::floor(x)), static_cast<float>(y - std::floor(y))};
}

void Material::SetBlend(BlendMode mode) {
    _blend = mode;
    ++_version;
}

void Material::SetUnlit(bool unlit) {
    _unlit = unlit;
    ++_version;
}

void Material::SetFloat(PropertyId id, float value) {
    Upsert(_floats, id, value);
    ++_version;
}

float Material::GetFloat(PropertyId id, float fallback) const {
    const float* v = FindValue(_floats, id);
    return v ? *v : fallback;
}

bool Material::HasFloat(PropertyId id) const {
    return FindValue(_floats, id) != nullptr;
}

void Material::SetColor(PropertyId id, glm::vec4 color) {
    // These two ids never enter _colors, so Colors() lists neither of them.
    if (id == PropertyId::Color()) {
        _color = color;
    } else if (id == PropertyId::EmissionColor()) {
        _emission = color;
    } else {
        Upsert(_colors, id, color);
    }
    ++_version;
}

glm::vec4 Material::GetColor(PropertyId id, glm::vec4 fallback) const {
    if (id == PropertyId::Color()) {
        return _color;
    }
    if (id == PropertyId::EmissionColor()) {
        return _emission;
    }
    const glm::vec4* v = FindValue(_colors, id);
    return v ? *v : fallback;
}

bool Material::HasColor(PropertyId id) const {
    // The two built-in ids count as present at all times, matching GetColor, which never uses the
    // fallback for them.
    return id == PropertyId::Color() || id == PropertyId::EmissionColor() ||
           FindValue(_colors, id) != nullptr;
}

} // namespace stopgo::platform
