#pragma once

#include "platform/text/TextStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::platform {

struct StyledChar {
    char32_t cp = 0;
    std::uint16_t style = 0; // index into StyledText::styles
    // Set by TextShaper for the scripts it shapes: the glyph drawn (an index into the face's glyphs),
    // the face id (FontAtlas::FaceById), its advance and offset in that face's font units, the
    // bidirectional embedding level (odd: right to left), and whether a cluster starts here (a line
    // may break only there). cp is then the first character of the glyph's cluster.
    std::int32_t glyph = -1;
    std::uint8_t face = 0;
    std::uint8_t level = 0;
    bool clusterStart = true;
    float advance = 0.f;
    glm::vec2 offset{0.f};
};

// A text split into characters with their styles, as RichText::Parse leaves it. Kept between parses
// so a re-parse reuses its storage.
struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<TextStyle> styles;
    std::vector<std::string> links;

    // Parser scratch: the open colour and size tags, and the links they enclose.
    std::vector<glm::vec4> colorStack;
    std::vector<float> sizeStack;
    std::vector<int> linkStack;

    void Clear() {
        chars.clear();
        styles.clear();
        links.clear();
        colorStack.clear();
        sizeStack.clear();
        linkStack.clear();
    }
};

} // namespace stopgo::platform
