#pragma once

#include "platform/render/BlendMode.h"
#include "platform/render/PropertyId.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stopgo::platform {

// A shared description of how a surface looks. Renderers hold materials by shared_ptr, so swapping
// a renderer's material is a pointer copy and changing a material changes every renderer using it;
// Clone gives a private copy. Version() changes with every change, for the backend's caches.
class Material {
public:
    explicit Material(std::string name = "Material", glm::vec4 color = glm::vec4(1.f));

    static std::shared_ptr<Material> Create(std::string name, glm::vec4 color = glm::vec4(1.f));
    // A private copy named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color);
    glm::vec4 Emission() const { return _emission; }
    void SetEmission(glm::vec4 emission);

    // Texture by asset name; empty: untextured.
    const std::string& TextureName() const { return _texture; }
    void SetTextureName(std::string name);
    bool HasTexture() const { return !_texture.empty(); }
    glm::vec2 TextureScale() const { return _textureScale; }
    void SetTextureScale(glm::vec2 scale);
    glm::vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureOffset(glm::vec2 offset);
    // Texture units per second the offset scrolls by, added at draw time (no per-frame tick).
    glm::vec2 TextureScrollSpeed() const { return _textureScroll; }
    void SetTextureScrollSpeed(glm::vec2 speed);
    // The offset to draw with at a time in seconds (normally Time::TimeSinceStart), wrapped to 0..1.
    glm::vec2 TextureOffsetAt(double seconds) const;

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode mode);
    bool IsTransparent() const { return _blend != BlendMode::Opaque; }
    bool Unlit() const { return _unlit; }
    void SetUnlit(bool unlit);

    // Named values for the shader. SetColor/GetColor with PropertyId::Color() or EmissionColor()
    // address the base colour and the emission.
    void SetFloat(PropertyId id, float value);
    float GetFloat(PropertyId id, float fallback = 0.f) const;
    bool HasFloat(PropertyId id) const;
    void SetColor(PropertyId id, glm::vec4 color);
    glm::vec4 GetColor(PropertyId id, glm::vec4 fallback = glm::vec4(1.f)) const;
    bool HasColor(PropertyId id) const;
    const std::vector<std::pair<PropertyId, float>>& Floats() const { return _floats; }
    const std::vector<std::pair<PropertyId, glm::vec4>>& Colors() const {
        return _colors;
    } // besides base and emission

    std::uint64_t Version() const { return _version; }

private:
    std::string _name;
    glm::vec4 _color;
    glm::vec4 _emission{0.f, 0.f, 0.f, 1.f};
    std::string _texture;
    glm::vec2 _textureScale{1.f};
    glm::vec2 _textureOffset{0.f};
    glm::vec2 _textureScroll{0.f};
    BlendMode _blend = BlendMode::Opaque;
    bool _unlit = false;
    std::vector<std::pair<PropertyId, float>> _floats;
    std::vector<std::pair<PropertyId, glm::vec4>> _colors;
    std::uint64_t _version = 0;
};

} // namespace stopgo::platform
