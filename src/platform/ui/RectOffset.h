#pragma once

namespace stopgo::platform {

// Padding inside a layout group's rect, in canvas units.
struct RectOffset {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

} // namespace stopgo::platform
