#pragma once

#include "platform/backend/sdl_gl/GlTexture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Material textures by name, uploaded on first use and kept: a built-in pattern (BuiltinTextures) or
// the packaged image "textures/<name>.png" under the assets root. A name that is neither is logged
// once and draws untextured.
class TextureLibrary {
public:
    // Null when the name has no texture. Valid until the library is destroyed.
    const GlTexture* Get(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> _textures; // null: failed
};

} // namespace stopgo::platform
