#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// A glyph's place in a font atlas page. Offsets are in pixels of its bake size, relative to the pen
// on the baseline, y up; uv (0, 0) is the first byte of the page bitmap.
struct BakedGlyph {
    int page = 0;
    glm::vec2 offsetMin{0.f};
    glm::vec2 offsetMax{0.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{0.f};
    bool empty = true; // nothing to draw (a space, or no room left in the atlas)
};

} // namespace stopgo::platform
