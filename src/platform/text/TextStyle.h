#pragma once

#include "platform/text/FontWeight.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// How a run of characters is drawn: colour, em size in layout units, face, and the link it belongs
// to (an index into the parsed text's links, -1 for none).
struct TextStyle {
    glm::vec4 color{1.f};
    float size = 36.f;
    FontWeight weight = FontWeight::Regular;
    int link = -1;
    bool customColor = false; // set by a colour tag; otherwise the text's own colour applies

    bool operator==(const TextStyle&) const = default;
};

} // namespace stopgo::platform
