/*
 * Clamps a window's aspect ratio into the allowed range by shrinking one side and centring the
 * result.
 */
#include "platform/backend/sdl_gl/PortraitFraming.h"

#include <algorithm>
#include <cmath>

namespace stopgo::platform {

glm::ivec4 PortraitFraming::GameRect(glm::ivec2 window) {
    const int w = std::max(window.x, 1);
    const int h = std::max(window.y, 1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    int width = w;
    int height = h;
    if (aspect > kWidestAspect) {
        // A 1600x900 window gives lround(506.25) = 506, so the rect is (547, 0, 506, 900).
        width = std::clamp(static_cast<int>(std::lround(static_cast<float>(h) * kWidestAspect)), 1, w);
    } else if (aspect < kTallestAspect) {
        height = std::clamp(static_cast<int>(std::lround(static_cast<float>(w) / kTallestAspect)), 1, h);
    }
    return {(w - width) / 2, (h - height) / 2, width, height};
}

} // namespace stopgo::platform
