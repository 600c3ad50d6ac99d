/*
 * Holds the shared font atlas and reads the files that fill it. Default creates the atlas on first
 * use and loads the regular and bold faces at once, but only registers LoadScriptFaces, so the
 * system's script faces wait until the atlas calls that loader. The reset hook's function drops
 * the atlas, after which Default builds a fresh one.
 */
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
    // tellg reports failure as -1, which would become a huge length if it were converted without
    // the clamp.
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

// Unlike ReadFontFile this takes a full path and logs nothing, leaving the caller to decide
// whether an absent file matters.
std::optional<std::string> ReadSystemFont(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    const auto size = static_cast<std::streamsize>(file.tellg());
    std::string bytes(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

void LoadScriptFaces(FontAtlas& atlas) {
    for (const char* name : Fonts::kScriptFaces) {
        const std::string base = std::string(Fonts::kSystemFontFolder) + name;
        auto regular = ReadSystemFont(base + "-Regular.ttf");
        if (!regular) {
            Log::Warning("[Font] no " + base +
                         "-Regular.ttf (Debian's fonts-noto-core); its script draws as boxes");
            continue;
        }
        // Only a missing regular file skips the script; a missing bold one is passed on as an
        // empty string.
        atlas.AddFallbackFaces(std::move(*regular),
                               ReadSystemFont(base + "-Bold.ttf").value_or(std::string()), name);
    }
}

void LoadInto(FontAtlas& atlas, FontWeight weight, const char* path) {
    if (auto bytes = Fonts::ReadFontFile(path)) {
        atlas.LoadFace(weight, std::move(*bytes), path);
    }
}
} // namespace

FontAtlas& Fonts::Default() {
    auto& atlas = Atlas();
    // A face that fails to load is not tried again by later calls, because the atlas pointer is
    // set by then.
    if (!atlas) {
        atlas = std::make_unique<FontAtlas>();
        LoadInto(*atlas, FontWeight::Regular, kRegularPath);
        LoadInto(*atlas, FontWeight::Bold, kBoldPath);
        atlas->SetFallbackLoader(LoadScriptFaces);
    }
    return *atlas;
}

} // namespace stopgo::platform
