#pragma once

#include "platform/text/FontWeight.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextOverflow.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// Everything besides the string that decides how a text is laid out. Sizes are layout units
// (canvas units for UI text).
struct TextSettings {
    float fontSize = 36.f;
    FontWeight weight = FontWeight::Regular;
    glm::vec4 color{1.f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.f; // multiple of the font's line height
    TextOverflow overflow = TextOverflow::Overflow;
    // Best fit: the largest whole size in [minSize, maxSize] at which the text fits the rect.
    bool bestFit = false;
    float minSize = 10.f;
    float maxSize = 40.f;
    bool richText = true;
    glm::vec2 rectSize{0.f};

    bool operator==(const TextSettings&) const = default;
};

} // namespace stopgo::platform
