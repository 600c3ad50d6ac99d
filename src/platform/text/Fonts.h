#pragma once

#include "platform/text/FontAtlas.h"

#include <optional>
#include <string>

namespace stopgo::platform {

// The game's font atlas: DejaVu Sans and DejaVu Sans Bold from the packaged fonts, loaded on first
// use. A missing or broken font file is logged and its text draws nothing.
class Fonts {
public:
    static constexpr const char* kRegularPath = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "fonts/DejaVuSans-Bold.ttf";

    static FontAtlas& Default();
    // A font file's bytes, read in one block from the assets root (fonts are large and binary);
    // nullopt and an error line when it is missing.
    static std::optional<std::string> ReadFontFile(const char* relPath);
};

} // namespace stopgo::platform
