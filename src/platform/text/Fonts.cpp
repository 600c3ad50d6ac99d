#include "platform/text/Fonts.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StaticReset.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace stopgo::platform {

std::optional<std::string> Fonts::ReadFontFile(const char* relPath) {
    const auto path = Resources::Root() / relPath;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        Log::Error(std::string("[Font] missing font file \"") + relPath + "\" (looked in " +
                   Resources::Root().string() + ")");
        return std::nullopt;
    }
    const auto size = static_cast<std::streamsize>(file.tellg());
    std::string bytes(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) {
        Log::Error(std::string("[Font] cannot read font file \"") + relPath + "\"");
        return std::nullopt;
    }
    return bytes;
}

namespace {
std::unique_ptr<FontAtlas>& Atlas() {
    static std::unique_ptr<FontAtlas> atlas;
    static StaticResetHook hook{[] { Atlas().reset(); }};
    return atlas;
}

void LoadInto(FontAtlas& atlas, FontWeight weight, const char* path) {
    if (auto bytes = Fonts::ReadFontFile(path)) {
        atlas.LoadFace(weight, std::move(*bytes), path);
    }
}
} // namespace

FontAtlas& Fonts::Default() {
    auto& atlas = Atlas();
    if (!atlas) {
        atlas = std::make_unique<FontAtlas>();
        LoadInto(*atlas, FontWeight::Regular, kRegularPath);
        LoadInto(*atlas, FontWeight::Bold, kBoldPath);
    }
    return *atlas;
}

} // namespace stopgo::platform
