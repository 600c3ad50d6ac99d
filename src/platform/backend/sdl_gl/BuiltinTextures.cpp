/*
 * Draws small greyscale textures in code, so names with the built-in prefix need no image file.
 * Make picks a shade function by the rest of the name, and Fill runs it at each texel centre into
 * an opaque RGBA image; a wrong prefix or an unknown kind gives nullopt.
 */
#include "platform/backend/sdl_gl/BuiltinTextures.h"

#include <glm/glm.hpp>

#include <cmath>
#include <functional>

namespace stopgo::platform {

namespace {

constexpr int kSize = 64;

// Shade at texel centre (u, v) in 0..1: 1 white, lower darker.
TexturePixels Fill(const std::function<float(float, float)>& shade) {
    TexturePixels image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            const auto value =
                static_cast<std::uint8_t>(std::lround(glm::clamp(shade(u, v), 0.f, 1.f) * 255.f));
            std::uint8_t* texel = image.rgba.data() + (static_cast<std::size_t>(y) * kSize + x) * 4;
            texel[0] = texel[1] = texel[2] = value;
            texel[3] = 255;
        }
    }
    return image;
}

// 1 inside [edge0, edge1] of a repeating coordinate, with a soft texel-wide edge against aliasing.
float Band(float t, float from, float to) {
    const float soft = 1.f / kSize;
    // A rising step times a falling one; each edge is 2/64 wide and, for the bands used here,
    // passes 0.5 exactly at from and to.
    return glm::smoothstep(from - soft, from + soft, t) * (1.f - glm::smoothstep(to - soft, to + soft, t));
}

} // namespace

std::optional<TexturePixels> BuiltinTextures::Make(std::string_view name) {
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    const std::string_view kind = name.substr(kPrefix.size());
    if (kind == "checker") {
        return Fill([](float u, float v) { return ((u < 0.5f) == (v < 0.5f)) ? 1.f : 0.78f; });
    }
    if (kind == "stripes") {
        return Fill([](float, float v) { return 1.f - 0.25f * Band(v, 0.f, 0.5f); });
    }
    if (kind == "grid") {
        return Fill([](float u, float v) {
            const float line = std::max(Band(u, 0.f, 0.06f) + Band(u, 0.94f, 1.f),
                                        Band(v, 0.f, 0.06f) + Band(v, 0.94f, 1.f));
            return 1.f - 0.3f * std::min(line, 1.f);
        });
    }
    if (kind == "dots") {
        return Fill([](float u, float v) {
            // Distance from the tile's centre: inside 0.22 the shade is 0.7, past 0.26 it is 1,
            // with a smooth rim between.
            const float d = glm::length(glm::vec2(u, v) - 0.5f);
            return 1.f - 0.3f * (1.f - glm::smoothstep(0.22f, 0.26f, d));
        });
    }
    return std::nullopt;
}

} // namespace stopgo::platform
