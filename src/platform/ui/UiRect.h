#pragma once

#include <glm/glm.hpp>

#include <algorithm>

namespace stopgo::platform {

// An axis-aligned rectangle: position of the lower-left corner and size (y up).
struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a point on the border of two touching rects is in both.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const UiRect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // The common part (zero-sized when they do not overlap).
    UiRect Intersect(const UiRect& o) const {
        const glm::vec2 lo = glm::max(Min(), o.Min());
        const glm::vec2 hi = glm::max(lo, glm::min(Max(), o.Max()));
        return FromMinMax(lo, hi);
    }

    bool operator==(const UiRect&) const = default;
};

} // namespace stopgo::platform
