/*
 * Packs named RGBA pictures into one square pixel buffer and records where each one landed as
 * texture coordinates. The state is created on first use, and State() has the built-in sprites
 * drawn through the same Add that callers use. A static reset swaps in an empty state, so the next
 * access draws the built-ins again.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/text/ShelfPacker.h"
#include "platform/ui/ProceduralSprites.h"

#include <algorithm>
#include <map>

namespace stopgo::platform {

namespace {
struct AtlasState {
    std::vector<std::uint8_t> pixels =
        std::vector<std::uint8_t>(SpriteAtlas::kSize * SpriteAtlas::kSize * 4, 0);
    ShelfPacker packer{SpriteAtlas::kSize, SpriteAtlas::kSize, 2};
    // Map nodes do not move on insertion, so pointers from Find survive later Add calls;
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, Sprite, std::less<>> sprites;
    std::uint64_t version = 1;
    bool builtIns = false;
};

// Kept outside AtlasState so that a reset, which sets version back to 1, cannot rewind it.
std::uint64_t g_generation = 1;

AtlasState& RawState() {
    static AtlasState state;
    static StaticResetHook hook{[] {
        RawState() = AtlasState{};
        ++g_generation;
    }};
    return state;
}

AtlasState& State() {
    auto& s = RawState();
    if (!s.builtIns) {
        s.builtIns = true; // before drawing them: Add comes back here
        ProceduralSprites::AddBuiltIns();
    }
    return s;
}
} // namespace

const Sprite* SpriteAtlas::Find(std::string_view name) {
    auto& sprites = State().sprites;
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

const Sprite& SpriteAtlas::White() {
    static const Sprite none;
    const Sprite* white = Find("White");
    return white ? *white : none;
}

bool SpriteAtlas::Add(std::string name, int w, int h, std::span<const std::uint8_t> rgba, glm::vec4 border) {
    auto& s = State();
    if (s.sprites.contains(name)) {
        Log::Error("[SpriteAtlas] a sprite named \"" + name + "\" exists already");
        return false;
    }
    // Checked before Allocate so that bad input takes no atlas space; the product is computed in
    // size_t, and bytes beyond w * h * 4 are ignored.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Log::Error("[SpriteAtlas] sprite \"" + name + "\" has no size or too few pixels");
        return false;
    }
    const auto at = s.packer.Allocate(w, h);
    if (!at) {
        Log::Error("[SpriteAtlas] no room for sprite \"" + name + "\"");
        return false;
    }
    for (int row = 0; row < h; ++row) {
        const auto* src = rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w) * 4;
        // Source rows are packed tightly while atlas rows are kSize texels wide, hence the copy
        // row by row. For a sprite at (10, 20), row 3 starts at byte (23 * 512 + 10) * 4 = 47144.
        auto* dst = s.pixels.data() +
                    (static_cast<std::size_t>(at->y + row) * kSize + static_cast<std::size_t>(at->x)) * 4;
        std::copy(src, src + static_cast<std::size_t>(w) * 4, dst);
    }
    Sprite sprite;
    sprite.name = name;
    sprite.size = {w, h};
    sprite.border = border;
    const float texel = 1.f / static_cast<float>(kSize);
    sprite.uvMin = glm::vec2(*at) * texel;
    sprite.uvMax = glm::vec2(at->x + w, at->y + h) * texel;
    s.sprites.emplace(std::move(name), std::move(sprite));
    ++s.version;
    return true;
}

const std::vector<std::uint8_t>& SpriteAtlas::Pixels() {
    return State().pixels;
}
std::uint64_t SpriteAtlas::Version() {
    return State().version;
}
std::uint64_t SpriteAtlas::Generation() {
    // Called for its effect: it makes sure the reset hook exists before the number is read.
    State();
    return g_generation;
}

} // namespace stopgo::platform
