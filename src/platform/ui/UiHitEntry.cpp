#include "platform/ui/UiHitEntry.h"

#include <cmath>

namespace stopgo::platform {

namespace {
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}
} // namespace

bool UiHitEntry::Contains(glm::vec2 p) const {
    if (!clip.Contains(p)) {
        return false;
    }
    // A quad without area (a zero-sized rect) takes nothing; every point would pass the edge test.
    if (std::abs(Cross(corners[2] - corners[0], corners[3] - corners[1])) < 1e-6f) {
        return false;
    }
    // Inside a convex quad: on the same side of every edge (either winding, edges included).
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const float side = Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]);
        anyPositive |= side > 0.f;
        anyNegative |= side < 0.f;
    }
    return !(anyPositive && anyNegative);
}

} // namespace stopgo::platform
