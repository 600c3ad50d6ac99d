#pragma once

#include "platform/ui/UiClip.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// What a graphic needs to put its geometry on screen: where its rect lands, the alpha of the
// canvas groups above it, the clip of the masks above it and the canvas scale.
struct UiGraphicContext {
    glm::mat4 toScreen{1.f}; // the element's space to screen pixels
    UiRect rect;             // the element's rect in its own space
    float groupAlpha = 1.f;
    UiClip clip;
    float pixelsPerUnit = 1.f;

    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec4(local, 0.f, 1.f)); }
};

} // namespace stopgo::platform
