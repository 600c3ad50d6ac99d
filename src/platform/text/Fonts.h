#pragma once

#include "platform/text/FontAtlas.h"

#include <optional>
#include <string>

namespace stopgo::platform {

// The game's font atlas: DejaVu Sans and DejaVu Sans Bold from the packaged fonts, loaded on first
// use, and the system's Noto Sans faces (Debian's fonts-noto-core) for Arabic, Hebrew, Thai and
// Devanagari, loaded when a text first needs them. A missing or broken font file is logged and its
// text draws nothing (a missing script face leaves that script to DejaVu's fallback glyph).
class Fonts {
public:
    static constexpr const char* kRegularPath = "fonts/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "fonts/DejaVuSans-Bold.ttf";

    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/noto/";
    // The fallback scripts, in the order faces are asked.
    static constexpr const char* kScriptFaces[] = {"NotoSansArabic", "NotoSansHebrew", "NotoSansThai",
                                                   "NotoSansDevanagari"};

    static FontAtlas& Default();
    // A font file's bytes, read in one block from the assets root (fonts are large and binary);
    // nullopt and an error line when it is missing.
    static std::optional<std::string> ReadFontFile(const char* relPath);
};

} // namespace stopgo::platform
