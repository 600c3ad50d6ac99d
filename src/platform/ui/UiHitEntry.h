#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/UiClip.h"

#include <glm/glm.hpp>

#include <array>

namespace stopgo::platform {

// A raycast target as the last canvas pass saw it: the graphic's screen quad (bottom-left,
// top-left, top-right, bottom-right) and clip. Held by id, so a destroyed graphic is skipped.
struct UiHitEntry {
    ObjectId graphic;
    std::array<glm::vec2, 4> corners{};
    UiClip clip;

    bool Contains(glm::vec2 p) const;
};

} // namespace stopgo::platform
