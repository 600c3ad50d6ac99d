#pragma once

#include <cstdint>

namespace stopgo::platform {

enum class UiTextureKind : std::uint8_t {
    None,    // plain colour (a white texture)
    Sprites, // the RGBA sprite atlas (SpriteAtlas)
    Font,    // a single-channel font atlas page (id = page of Fonts::Default()); alpha = texel value
    External // a texture the renderer knows by id (render targets, loaded pictures)
};

// Which texture a draw command samples.
struct UiTexture {
    UiTextureKind kind = UiTextureKind::None;
    int id = 0;

    bool operator==(const UiTexture&) const = default;
};

} // namespace stopgo::platform
