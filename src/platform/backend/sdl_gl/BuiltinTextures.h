#pragma once

#include "platform/backend/sdl_gl/TexturePixels.h"

#include <optional>
#include <string_view>

namespace stopgo::platform {

// Textures made in code, so materials can be patterned without image assets: light greys on white
// that the material colour tints. Names: "builtin/checker", "builtin/stripes" (across v, so a road
// scrolls them along), "builtin/grid", "builtin/dots".
class BuiltinTextures {
public:
    static constexpr std::string_view kPrefix = "builtin/";

    // The pixels of a built-in texture; nullopt for any other name.
    static std::optional<TexturePixels> Make(std::string_view name);
};

} // namespace stopgo::platform
