#pragma once

#include <glm/glm.hpp>

#include <string_view>

namespace stopgo::platform {

// A text block to lay out in an object's local XY plane (x right, y up), described without the
// text and render enums so the layout and the scene code can stay in separate files.
struct TextBlockRequest {
    std::string_view text; // UTF-8, rich-text tags allowed
    bool bold = false;
    float lineHeight = 1.f;  // local units of one line
    float lineSpacing = 1.f; // multiple of the line height between baselines
    int lineAlignment = 0;   // 0 left, 1 centre, 2 right
    // The block's point that sits at the origin: x 0 left .. 1 right, y 0 top .. 1 bottom.
    glm::vec2 anchor{0.f};
    glm::vec4 color{1.f};
    float pixelsPerUnit = 64.f; // on-screen pixels of one local unit: the glyphs' bake size
};

// One glyph of a laid-out block: a rectangle in local units and its place in a font atlas page
// (uvMin the top-left texel corner).
struct TextBlockGlyph {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{0.f};
    glm::vec4 color{1.f};
    int page = 0;
};

} // namespace stopgo::platform
