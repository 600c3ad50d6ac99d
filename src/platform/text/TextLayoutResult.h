#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::platform {

// One glyph to draw: a rectangle relative to the rect's bottom-left corner (y up) in layout units,
// its place in a font atlas page (uvMin is the top-left texel corner) and its colour.
struct TextGlyphQuad {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{0.f};
    glm::vec4 color{1.f};
    int page = 0;
    bool customColor = false; // coloured by a colour tag rather than the text's colour
};

// The area one line's part of a link covers, for hit-testing (rect space like the quads).
struct TextLinkRect {
    int link = 0; // index into TextLayoutResult::links
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
};

// A laid-out text. Storage is kept between builds so a rebuild reuses it.
struct TextLayoutResult {
    std::vector<TextGlyphQuad> quads;
    std::vector<TextLinkRect> linkRects;
    std::vector<std::string> links;
    glm::vec2 size{0.f};    // widest visible line, height of the visible lines
    float fontSize = 0.f;   // the size used (best fit's choice)
    int lineCount = 0;      // visible lines
    bool truncated = false; // lines or characters were dropped to fit
    std::uint64_t atlasGeneration = 0;

    void Clear() {
        quads.clear();
        linkRects.clear();
        links.clear();
        size = glm::vec2(0.f);
        fontSize = 0.f;
        lineCount = 0;
        truncated = false;
    }

    // The id of the link under a point in rect space, or null.
    const std::string* LinkAt(glm::vec2 point) const {
        for (const auto& r : linkRects) {
            if (point.x >= r.min.x && point.x <= r.max.x && point.y >= r.min.y && point.y <= r.max.y) {
                return &links[static_cast<std::size_t>(r.link)];
            }
        }
        return nullptr;
    }
};

} // namespace stopgo::platform
