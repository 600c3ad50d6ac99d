#pragma once

#include <cstdint>

namespace stopgo::platform {

// A 2D texture: RGBA colour (repeating, mipmapped: material textures) or one coverage channel
// (clamped, no mipmaps: font atlas pages, uploaded again when the atlas grows). Needs a current GL
// context for its whole life.
class GlTexture {
public:
    enum class Format { Rgba, Coverage };

    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // pixels: width * height * (4 or 1) bytes, top row first (uv (0, 0) is its first texel).
    void Upload(Format format, int width, int height, const std::uint8_t* pixels);
    void Bind(int unit) const;
    bool IsValid() const { return _texture != 0; }

private:
    unsigned int _texture = 0;
};

} // namespace stopgo::platform
