#pragma once

#include "platform/ui/Sprite.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// The class-level RGBA atlas (straight alpha, rows top to bottom) that images draw sprites from.
// It starts with the built-in procedural sprites: White, Circle, Ring, RoundedRect (sliced), Coin,
// Star, Arrow (pointing right), Check, Cross and Gradient (opaque top to clear bottom). The renderer
// uploads Pixels() again whenever Version() changed.
class SpriteAtlas {
public:
    static constexpr int kSize = 512;

    // The sprite of that name, or null.
    static const Sprite* Find(std::string_view name);
    // The opaque white sprite plain-colour geometry samples (its centre texel).
    static const Sprite& White();
    // Adds a w x h sprite from rgba (w * h * 4 bytes); false, with an error line, when the name is
    // taken, the data is short or the atlas is full.
    static bool Add(std::string name, int w, int h, std::span<const std::uint8_t> rgba,
                    glm::vec4 border = {});

    static int Width() { return kSize; }
    static int Height() { return kSize; }
    static const std::vector<std::uint8_t>& Pixels();
    static std::uint64_t Version();
    // Bumped when the atlas is rebuilt from scratch (a reset): sprite pointers handed out before are void.
    static std::uint64_t Generation();
};

} // namespace stopgo::platform
