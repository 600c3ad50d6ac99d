#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform {

// Where the game is drawn inside a window of any shape, so it keeps a phone's portrait framing:
// windows from a tall phone (9:21) to the classic 9:16 use all of their area; wider ones get the
// largest centred 9:16 rect with bars beside it, taller ones a centred 9:21 rect.
class PortraitFraming {
public:
    static constexpr float kWidestAspect = 9.f / 16.f; // width / height
    static constexpr float kTallestAspect = 9.f / 21.f;

    // (x, y, width, height) in pixels from the top-left of a window of that size; at least 1x1.
    static glm::ivec4 GameRect(glm::ivec2 window);
};

} // namespace stopgo::platform
