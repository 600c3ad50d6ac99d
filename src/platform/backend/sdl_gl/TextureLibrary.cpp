/*
 * Turns a texture name into an uploaded GL texture, with a cache in front. Get looks in the map,
 * then tries the built-in patterns, then decodes a PNG through LoadImage; the first source that
 * yields pixels is uploaded as RGBA.
 */
#include "platform/backend/sdl_gl/TextureLibrary.h"

#include "platform/backend/sdl_gl/BuiltinTextures.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <stb_image.h>

namespace stopgo::platform {

namespace {

std::optional<TexturePixels> LoadImage(std::string_view name) {
    const std::string relPath = "textures/" + std::string(name) + ".png";
    const std::string path = (Resources::Root() / relPath).string();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image return four channels whatever the file holds, which is why the
    // copy below takes width * height * 4 bytes and ignores channels.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("[Render] texture '" + std::string(name) + "' not found (no built-in and no " + relPath +
                   ": " + stbi_failure_reason() + "); drawn untextured");
        return std::nullopt;
    }
    TexturePixels image{width, height,
                        std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(data);
    return image;
}

} // namespace

const GlTexture* TextureLibrary::Get(std::string_view name) {
    if (auto found = _textures.find(name); found != _textures.end()) {
        return found->second.get();
    }
    auto pixels = BuiltinTextures::Make(name);
    if (!pixels) {
        pixels = LoadImage(name);
    }
    std::unique_ptr<GlTexture> texture;
    if (pixels) {
        texture = std::make_unique<GlTexture>();
        texture->Upload(GlTexture::Format::Rgba, pixels->width, pixels->height, pixels->rgba.data());
    }
    // A failed name is stored as well, with a null pointer, so later calls return null from the
    // map without reading the disk again.
    return _textures.emplace(std::string(name), std::move(texture)).first->second.get();
}

} // namespace stopgo::platform
